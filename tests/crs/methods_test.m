function methods_test()
  % The table of methods (crs/methods.txt) against the modules as the registry of functions
  % (geomex_functions) declares them: each method's function exists, has the call form the
  % layer uses (xin, yin and the direction flag for a projection; X, Y, Z and no flag for a
  % datum transformation; as many results as coordinates) and takes, after its coordinates and
  % before the flag, the table's parameters in the table's order.
  registry = geomex_functions();
  form = struct('conversion', [2 2 1], 'transformation', [3 3 0]);  % A, K, flag
  for m = geomex_methods()
    k = find(strcmp({registry.name}, m.function));
    assert(numel(k) == 1, 'EPSG method %d: no module %s', m.code, m.function);
    f = registry(k);
    assert(isequal([f.A, f.K, f.flag], form.(m.kind)), ...
           'EPSG method %d (%s): %s has A = %d, K = %d, flag = %d', m.code, m.kind, f.name, f.A, f.K, f.flag);
    args = f.args(f.A + 1:end - f.flag);
    assert(isequal(m.parameternames, args), 'EPSG method %d: the table gives %s the parameters %s; it takes %s', ...
           m.code, f.name, strjoin(m.parameternames, ', '), strjoin(args, ', '));
  end
end

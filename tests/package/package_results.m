function package_results (file)
  % Every registered function (binding_cases, from tests/octave/ and the build's registry), both
  % ways where it has two, on a thousand points about its centre (enough for every SIMD width
  % and the scalar tail), saved to FILE: the package's modules and the CMake build's must give
  % the same bits.
  t = linspace (-0.5, 0.5, 1001);
  r = struct ();
  cases = binding_cases ();
  for k = 1:rows (cases)
    [name, A, K, params, hasdir, around] = cases{k, :};
    % Each coordinate takes the offsets in another order, so that the points spread.
    in = arrayfun (@(j) around{1}(j) + around{2}(j) * circshift (t, 250 * (j - 1)), 1:A, ...
                   "UniformOutput", false);
    if (hasdir)
      forward = call (K, name, in{:}, params{:}, 1);
      r.(name) = [forward, call(K, name, forward{:}, params{:}, 0)];
    else
      r.(name) = call (K, name, in{:}, params{:});
    end
  end
  % The coordinate reference system layer, where the package has one: British National Grid
  % points to WGS 84 through every step of it (inverse projection, datum shift, geodetic).
  if (exist ("geomextransform", "file"))
    r.geomextransform = call (2, @geomextransform, 27700, 4326, 400000 + 4e5*t, 300000 + 8e5*t);
  end
  save ("-binary", file, "r");
end

function out = call (n, f, varargin)
  out = cell (1, n);
  [out{:}] = feval (f, varargin{:});
end

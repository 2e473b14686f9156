function ns = time_call(f, points, repeats)
  % Best wall time of f() over REPEATS runs, in ns per point.
  if nargin < 3, repeats = 7; end
  f();  % warm up: load the module, fault in pages
  best = Inf;
  for r = 1:repeats
    t = tic; f(); best = min(best, toc(t));
  end
  ns = best / points * 1e9;
end

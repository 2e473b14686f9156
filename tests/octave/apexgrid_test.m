function apexgrid_test()
  % apexgrid in Octave: the published example both ways, shapes, the direction flag, refused
  % calls, nargout.
  d = pi/180;
  p = {6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1};  % JAD69 / Jamaica National Grid
  lon = -(76 + 56/60 + 37.26/3600)*d; lat = (17 + 55/60 + 55.80/3600)*d;

  % The published example to the centimetre, and the printed grid point back.
  [E, N] = apexgrid(lon, lat, p{:}, 1);
  assert(abs([E, N] - [255966.58, 142493.51]) < 5e-3);
  [lo, la] = apexgrid(255966.58, 142493.51, p{:}, 0);
  assert(abs([lo, la] - [lon, lat]) < 1.6e-9);

  % Direction values: 1 and 1.5 forward; 0, 0.99, 2, -1 and NaN inverse.
  for dir = [1 1.5]
    [E, N] = apexgrid(lon, lat, p{:}, dir);
    assert(abs([E, N] - [255966.58, 142493.51]) < 5e-3);
  end
  for dir = [0 0.99 2 -1 NaN]
    [lo, la] = apexgrid(255966.58, 142493.51, p{:}, dir);
    assert(abs([lo, la] - [lon, lat]) < 1.6e-9);
  end

  % Shapes: the results take xin's shape; yin pairs in column order; round trip on a grid.
  [LON, LAT] = meshgrid(linspace(-80, -74, 4)*d, linspace(-60, 80, 5)*d);
  [E, N] = apexgrid(LON, LAT(:)', p{:}, 1);
  assert(size(E), [5 4]); assert(size(N), [5 4]);
  [lo, la] = apexgrid(E, N, p{:}, 0);
  assert(lo, LON, 1e-11); assert(la, LAT, 1e-11);
  for shape = {[0 0], [0 3], [3 0]}
    [E, N] = apexgrid(zeros(shape{1}), [], p{:}, 1);
    assert(size(E), shape{1}); assert(size(N), shape{1});
  end
  % The natural origin and the apex (the north pole).
  [E, N] = apexgrid([-77*d, 1], [18*d, pi/2], p{:}, 1);
  assert(E, [250000, 250000]);
  assert(abs(N(1) - 150000) < 1e-8);

  % nargout 0, 1 and 2.
  apexgrid(-77*d, 18*d, p{:}, 1);
  assert(ans, 250000);
  E = apexgrid(-77*d, 18*d, p{:}, 1);
  assert(E, 250000);
  [~, la] = apexgrid(250000, 150000, p{:}, 0);
  assert(la, 18*d, 1e-11);

  % Degenerate parameters run through: lat0 = 0 gives NaN, and the call completes.
  q = p; q{3} = 0;
  [E, N] = apexgrid(lon, lat, q{:}, 1);
  assert(isnan([E, N]));

  % Refused calls.
  id = @(r) ['geomex:apexgrid:' r];
  expect_error(@() apexgrid(lon, lat, p{:}), id('nargin'), ...
               'apexgrid: expected 10 arguments (xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir), got 9');
  expect_error(@() apexgrid(ones(2, 3), 1:3, p{:}, 1), id('short'), ...
               'apexgrid: argument 2 (yin) has 3 elements, expected at least 6');
  expect_error(@() nargout_three(p), id('nargout'), 'apexgrid: returns at most 2 results, 3 were requested');
end

function nargout_three(p)
  [a, b, c] = apexgrid(0, 0, p{:}, 1);
end

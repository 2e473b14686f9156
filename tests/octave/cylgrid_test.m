function cylgrid_test()
  % cylgrid in Octave: the published example both ways, the direction flag, shapes, the origin,
  % the sphere, refused calls, nargout.
  d = pi/180;
  p = {6377563.396, 299.3249646, 0.9996012717, 400000, -100000, 49*d, -2*d};  % British National Grid
  lon = 0.5*d; lat = 50.5*d;

  % The published example to the centimetre (the series gives 577274.984, 69740.492), and back.
  [E, N] = cylgrid(lon, lat, p{:}, 1);
  assert(abs([E, N] - [577274.99, 69740.50]) < 0.01);
  [lo, la] = cylgrid(577274.99, 69740.50, p{:}, 0);
  assert(abs([lo - lon, la - lat]) < [1.6e-9 / cos(lat), 1.6e-9]);

  % Direction values: 1 and 1.5 forward; 0, 0.99, 2, -1 and NaN inverse.
  for dir = [1 1.5]
    [E, N] = cylgrid(lon, lat, p{:}, dir);
    assert(abs([E, N] - [577274.99, 69740.50]) < 0.01);
  end
  for dir = [0 0.99 2 -1 NaN]
    [lo, la] = cylgrid(577274.99, 69740.50, p{:}, dir);
    assert(abs([lo - lon, la - lat]) < [1.6e-9 / cos(lat), 1.6e-9]);
  end

  % Shapes: the results take xin's shape; yin pairs in column order; round trip within 3 degrees
  % of the central meridian.
  [LON, LAT] = meshgrid(linspace(-5, 1, 4)*d, linspace(-60, 80, 5)*d);
  [E, N] = cylgrid(LON, LAT(:)', p{:}, 1);
  assert(size(E), [5 4]); assert(size(N), [5 4]);
  [lo, la] = cylgrid(E, N, p{:}, 0);
  assert(lo, LON, 3e-10); assert(la, LAT, 3e-10);
  for shape = {[0 0], [0 3], [3 0]}
    [E, N] = cylgrid(zeros(shape{1}), [], p{:}, 1);
    assert(size(E), shape{1}); assert(size(N), shape{1});
  end

  % The origin maps exactly to the false origin; E = fe maps back exactly to the central meridian.
  [E, N] = cylgrid([-2*d, -2*d], [49*d, 49*d], p{:}, 1);
  assert(E, [400000, 400000]); assert(N, [-100000, -100000]);
  lo = cylgrid([400000, 400000], [0, 1e6], p{:}, 0);
  assert(lo, [-2*d, -2*d]);

  % The sphere (invf = Inf) through the same call: the spherical Transverse Mercator.
  [E, N] = cylgrid(0.21, 0.5, 6371000, Inf, 1, 0, 0, 0, 0.2, 1);
  assert(E, 6371000 * atanh(cos(0.5) * sin(0.01)), 1e-4);
  assert(N, 6371000 * atan(tan(0.5) / cos(0.01)), 1e-4);

  % nargout 0, 1 and 2.
  cylgrid(-2*d, 49*d, p{:}, 1);
  assert(ans, 400000);
  E = cylgrid(-2*d, 49*d, p{:}, 1);
  assert(E, 400000);
  [~, N] = cylgrid(-2*d, 49*d, p{:}, 1);
  assert(N, -100000);

  % Degenerate parameters run through: invf = 0 gives NaN, and the call completes.
  q = p; q{2} = 0;
  [E, N] = cylgrid(lon, lat, q{:}, 1);
  assert(isnan([E, N]));

  % Refused calls.
  id = @(r) ['geomex:cylgrid:' r];
  expect_error(@() cylgrid(lon, lat, p{:}), id('nargin'), ...
               'cylgrid: expected 10 arguments (xin, yin, a, invf, k0, fe, fn, lat0, lon0, dir), got 9');
  expect_error(@() cylgrid(ones(2, 3), 1:3, p{:}, 1), id('short'), ...
               'cylgrid: argument 2 (yin) has 3 elements, expected at least 6');
  expect_error(@() cylgrid(lon, lat, p{1:6}, [], 1), id('empty'), ...
               'cylgrid: argument 9 (lon0) is empty, expected a scalar');
  expect_error(@() nargout_three(p), id('nargout'), 'cylgrid: returns at most 2 results, 3 were requested');
end

function nargout_three(p)
  [a, b, c] = cylgrid(0, 0, p{:}, 1);
end

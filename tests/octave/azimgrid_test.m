function azimgrid_test()
  % azimgrid in Octave: the published example both ways, the direction flag, shapes, the origin,
  % the sphere, degenerate points, refused calls, nargout.
  d = pi/180;
  lat0 = (52 + 9/60 + 22.178/3600)*d; lon0 = (5 + 23/60 + 15.5/3600)*d;
  p = {6377397.155, 299.15281, 0.9999079, 155000, 463000, lat0, lon0};  % Amersfoort / RD New
  lon = 6*d; lat = 53*d;

  % The published example to the millimetre, and back.
  [E, N] = azimgrid(lon, lat, p{:}, 1);
  assert(abs([E, N] - [196105.283, 557057.739]) < 5e-4);
  [lo, la] = azimgrid(196105.283, 557057.739, p{:}, 0);
  assert(abs([lo - lon, la - lat]) < [1.6e-10 / cos(lat), 1.6e-10]);

  % Direction values: 1 and 1.5 forward; 0, 0.99, 2, -1 and NaN inverse.
  for dir = [1 1.5]
    [E, N] = azimgrid(lon, lat, p{:}, dir);
    assert(abs([E, N] - [196105.283, 557057.739]) < 5e-4);
  end
  for dir = [0 0.99 2 -1 NaN]
    [lo, la] = azimgrid(196105.283, 557057.739, p{:}, dir);
    assert(abs([lo - lon, la - lat]) < [1.6e-10 / cos(lat), 1.6e-10]);
  end

  % Shapes: the results take xin's shape; yin pairs in column order; round trip.
  [LON, LAT] = meshgrid(linspace(-10, 20, 4)*d, linspace(30, 70, 5)*d);
  [E, N] = azimgrid(LON, LAT(:)', p{:}, 1);
  assert(size(E), [5 4]); assert(size(N), [5 4]);
  [lo, la] = azimgrid(E, N, p{:}, 0);
  assert(lo, LON, 1e-10); assert(la, LAT, 1e-10);
  for shape = {[0 0], [0 3], [3 0]}
    [E, N] = azimgrid(zeros(shape{1}), [], p{:}, 1);
    assert(size(E), shape{1}); assert(size(N), shape{1});
  end

  % The origin maps exactly to the false origin, and the false origin back to lon0.
  [E, N] = azimgrid(lon0, lat0, p{:}, 1);
  assert([E, N], [155000, 463000]);
  [lo, la] = azimgrid(155000, 463000, p{:}, 0);
  assert(lo, lon0); assert(la, lat0, 1e-10);

  % The sphere (invf = Inf): the plain stereographic, 2 R k0 tan(c/2) from the origin.
  [E, N] = azimgrid(0, 0.3, 6371000, Inf, 1, 0, 0, 0, 0, 1);
  assert([E, N], [0, 2 * 6371000 * tan(0.15)], 1e-6);

  % The point opposite the origin gives Inf and NaN; the north pole its limit 2 R k0 north of
  % an equatorial origin; the call completes.
  [E, N] = azimgrid([pi, 0], [0, pi/2], 6371000, Inf, 1, 0, 0, 0, 0, 1);
  assert(E(1), Inf); assert(isnan(N(1))); assert([E(2), N(2)], [0, 2 * 6371000], 1e-6);

  % GRS 80: the north pole from an origin at 89 deg, and a north polar origin (PROJ's sterea:
  % 0, 111696.700 and 0, -5291160.727); the pole comes back from its grid point.
  [E, N] = azimgrid(0, pi/2, 6378137, 298.257222101, 1, 0, 0, 89*d, 0, 1);
  assert(abs([E, N] - [0, 111696.700]) < 5e-4);
  [lo, la] = azimgrid(E, N, 6378137, 298.257222101, 1, 0, 0, 89*d, 0, 0);
  assert(la, pi/2, 1e-10);
  [E, N] = azimgrid(0, 45*d, 6378137, 298.257222101, 1, 0, 0, 90*d, 0, 1);
  assert(abs([E, N] - [0, -5291160.727]) < 5e-4);

  % nargout 0, 1 and 2.
  azimgrid(lon0, lat0, p{:}, 1);
  assert(ans, 155000);
  E = azimgrid(lon0, lat0, p{:}, 1);
  assert(E, 155000);
  [~, N] = azimgrid(lon0, lat0, p{:}, 1);
  assert(N, 463000);

  % Refused calls.
  id = @(r) ['geomex:azimgrid:' r];
  expect_error(@() azimgrid(lon, lat, p{:}), id('nargin'), ...
               'azimgrid: expected 10 arguments (xin, yin, a, invf, k0, fe, fn, lat0, lon0, dir), got 9');
  expect_error(@() azimgrid(ones(2, 3), 1:3, p{:}, 1), id('short'), ...
               'azimgrid: argument 2 (yin) has 3 elements, expected at least 6');
  expect_error(@() nargout_three(p), id('nargout'), 'azimgrid: returns at most 2 results, 3 were requested');
end

function nargout_three(p)
  [a, b, c] = azimgrid(0, 0, p{:}, 1);
end

function apexgridsecant_test()
  % apexgridsecant in Octave: the published example both ways, shapes, the direction flag, the
  % pole window, refused calls, nargout.
  d = pi/180;
  % NAD27 / Texas South Central, US survey feet.
  p = {20925832.16, 294.97870, -99*d, 2000000, (27 + 50/60)*d, 0, (28 + 23/60)*d, (30 + 17/60)*d};
  lon = -96*d; lat = 28.5*d;

  [E, N] = apexgridsecant(lon, lat, p{:}, 1);
  assert(abs([E, N] - [2963503.91, 254759.80]) < 5e-3);
  [lo, la] = apexgridsecant(2963503.91, 254759.80, p{:}, 0);
  assert(abs([lo, la] - [lon, lat]) < 1.6e-9);
  for dir = [1 1.5]
    [E, N] = apexgridsecant(lon, lat, p{:}, dir);
    assert(abs([E, N] - [2963503.91, 254759.80]) < 5e-3);
  end
  for dir = [0 0.99 2 -1 NaN]
    [lo, la] = apexgridsecant(2963503.91, 254759.80, p{:}, dir);
    assert(abs([lo, la] - [lon, lat]) < 1.6e-9);
  end

  % Shapes and a round trip.
  [LON, LAT] = meshgrid(linspace(-105, -93, 3)*d, linspace(-70, 80, 6)*d);
  [E, N] = apexgridsecant(LON, LAT, p{:}, 1);
  assert(size(E), [6 3]); assert(size(N), [6 3]);
  [lo, la] = apexgridsecant(E(:)', N(:)', p{:}, 0);
  assert(size(lo), [1 18]);
  assert(lo, LON(:)', 1e-11); assert(la, LAT(:)', 1e-11);

  % A false origin within about 0.002 rad of the pole is the apex: the pole maps to (ef, nf).
  q = p; q{5} = pi/2 - 0.0015;
  [E, N] = apexgridsecant(1, pi/2, q{:}, 1);
  assert([E, N], [2000000, 0]);
  q{5} = pi/2 - 0.0025;
  [E, N] = apexgridsecant(1, pi/2, q{:}, 1);
  assert(N > 1000);

  % Equal standard parallels: NaN, and the call completes.
  q = p; q{8} = q{7};
  [E, N] = apexgridsecant(lon, lat, q{:}, 1);
  assert(isnan([E, N]));

  apexgridsecant(-99*d, (27 + 50/60)*d, p{:}, 1);
  assert(ans, 2000000);
  [~, N] = apexgridsecant(-99*d, (27 + 50/60)*d, p{:}, 1);
  assert(abs(N) < 1e-7);

  id = @(r) ['geomex:apexgridsecant:' r];
  expect_error(@() apexgridsecant(lon, lat, p{:}), id('nargin'), ...
               'apexgridsecant: expected 11 arguments (xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir), got 10');
  expect_error(@() apexgridsecant(lon, lat, p{1:7}, [], 1), id('empty'), ...
               'apexgridsecant: argument 10 (lat2) is empty, expected a scalar');
end

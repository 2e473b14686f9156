function apexgridmirror_test()
  % apexgridmirror in Octave: apexgrid's grid counted westward, both ways, shapes, the direction
  % flag, refused calls, nargout.
  d = pi/180;
  p = {6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1};  % the Jamaica grid
  lon = -(76 + 56/60 + 37.26/3600)*d; lat = (17 + 55/60 + 55.80/3600)*d;

  % No published example: the Jamaica point, with its easting mirrored about fe.
  [E, N] = apexgridmirror(lon, lat, p{:}, 1);
  assert(abs([E, N] - [2*250000 - 255966.58, 142493.51]) < 5e-3);
  [lo, la] = apexgridmirror(2*250000 - 255966.58, 142493.51, p{:}, 0);
  assert(abs([lo, la] - [lon, lat]) < 1.6e-9);
  for dir = [1 1.5]
    [E, N] = apexgridmirror(lon, lat, p{:}, dir);
    assert(abs(E - (2*250000 - 255966.58)) < 5e-3);
  end
  for dir = [0 0.99 2 -1 NaN]
    [lo, la] = apexgridmirror(2*250000 - 255966.58, 142493.51, p{:}, dir);
    assert(abs([lo, la] - [lon, lat]) < 1.6e-9);
  end

  % Against apexgrid on a grid of points: same northing, easting mirrored; round trip.
  [LON, LAT] = meshgrid(linspace(-80, -74, 4)*d, linspace(-60, 80, 5)*d);
  [Ew, Nw] = apexgridmirror(LON, LAT, p{:}, 1);
  [Ee, Ne] = apexgrid(LON, LAT, p{:}, 1);
  assert(size(Ew), [5 4]);
  assert(Nw, Ne);
  assert(Ew, 2*250000 - Ee, 1e-8);
  [lo, la] = apexgridmirror(Ew, Nw, p{:}, 0);
  assert(lo, LON, 1e-11); assert(la, LAT, 1e-11);
  [E, N] = apexgridmirror(zeros(0, 2), [], p{:}, 0);
  assert(size(E), [0 2]); assert(size(N), [0 2]);

  % nargout 0 and 1.
  apexgridmirror(-77*d, 18*d, p{:}, 1);
  assert(ans, 250000);
  E = apexgridmirror(-77*d + 0.01, 18*d, p{:}, 1);
  assert(E < 250000);

  id = @(r) ['geomex:apexgridmirror:' r];
  expect_error(@() apexgridmirror(lon, lat, p{1:6}, 1), id('nargin'), ...
               'apexgridmirror: expected 10 arguments (xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir), got 9');
  expect_error(@() apexgridmirror(ones(1, 4), [], p{:}, 1), id('short'), ...
               'apexgridmirror: argument 2 (yin) has 0 elements, expected at least 4');
end

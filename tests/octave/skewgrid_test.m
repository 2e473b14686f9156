function skewgrid_test()
  % skewgrid in Octave: the published example both ways, the direction flag, shapes, the centre,
  % refused calls, nargout.
  d = pi/180;
  alphac = (53 + 18/60 + 56.9537/3600)*d; gammac = (53 + 7/60 + 48.3685/3600)*d;
  p = {6377298.556, 300.8017, 4*d, 115*d, alphac, gammac, 0.99984, 590476.87, 442857.65};  % RSO Borneo
  lon = (115 + 48/60 + 19.8196/3600)*d; lat = (5 + 23/60 + 14.1129/3600)*d;

  % The published example to the centimetre, and back.
  [E, N] = skewgrid(lon, lat, p{:}, 1);
  assert(abs([E, N] - [679245.73, 596562.78]) < 5e-3);
  [lo, la] = skewgrid(679245.73, 596562.78, p{:}, 0);
  assert(abs([lo - lon, la - lat]) < [1.6e-9 / cos(lat), 1.6e-9]);

  % Direction values: 1 and 1.5 forward; 0, 0.99, 2, -1 and NaN inverse.
  for dir = [1 1.5]
    [E, N] = skewgrid(lon, lat, p{:}, dir);
    assert(abs([E, N] - [679245.73, 596562.78]) < 5e-3);
  end
  for dir = [0 0.99 2 -1 NaN]
    [lo, la] = skewgrid(679245.73, 596562.78, p{:}, dir);
    assert(abs([lo - lon, la - lat]) < [1.6e-9 / cos(lat), 1.6e-9]);
  end

  % Shapes: the results take xin's shape; yin pairs in column order; round trip.
  [LON, LAT] = meshgrid(linspace(109, 120, 4)*d, linspace(-1, 8, 5)*d);
  [E, N] = skewgrid(LON, LAT(:)', p{:}, 1);
  assert(size(E), [5 4]); assert(size(N), [5 4]);
  [lo, la] = skewgrid(E, N, p{:}, 0);
  assert(lo, LON, 1e-11); assert(la, LAT, 1e-11);
  for shape = {[0 0], [0 3], [3 0]}
    [E, N] = skewgrid(zeros(shape{1}), [], p{:}, 1);
    assert(size(E), shape{1}); assert(size(N), shape{1});
  end

  % The projection centre maps to (ec, nc), up to rounding.
  [E, N] = skewgrid(115*d, 4*d, p{:}, 1);
  assert([E, N], [590476.87, 442857.65], 1e-6);

  % A southern centre: the inverse of a forward result returns the point.
  q = p; q{3} = -4*d;
  [E, N] = skewgrid(116*d, -3*d, q{:}, 1);
  [lo, la] = skewgrid(E, N, q{:}, 0);
  assert([lo, la], [116*d, -3*d], 1e-11);

  % An initial line due east on WGS 84: finite where the arcsine's argument rounds above 1 (PROJ's
  % omerc: -48242.987, 105.250), and a centre on the arctangent's fold at (ec, nc).
  [E, N] = skewgrid(-0.5*d, 30*d, 6378137, 298.257223563, 30*d, 0, pi/2, pi/2, 1, 0, 0, 1);
  assert(abs([E, N] - [-48242.987, 105.250]) < 1);
  [E, N] = skewgrid(0, 24.31*d, 6378137, 298.257223563, 24.31*d, 0, pi/2, pi/2, 1, 0, 0, 1);
  assert(abs([E, N]) < 0.1);

  % nargout 0, 1 and 2.
  skewgrid(lon, lat, p{:}, 1);
  assert(abs(ans - 679245.73) < 5e-3);
  E = skewgrid(lon, lat, p{:}, 1);
  assert(abs(E - 679245.73) < 5e-3);
  [~, N] = skewgrid(lon, lat, p{:}, 1);
  assert(abs(N - 596562.78) < 5e-3);

  % Refused calls.
  id = @(r) ['geomex:skewgrid:' r];
  expect_error(@() skewgrid(lon, lat, p{:}), id('nargin'), ...
               'skewgrid: expected 12 arguments (xin, yin, a, invf, latc, lonc, alphac, gammac, kc, ec, nc, dir), got 11');
  expect_error(@() skewgrid(ones(2, 3), 1:3, p{:}, 1), id('short'), ...
               'skewgrid: argument 2 (yin) has 3 elements, expected at least 6');
  expect_error(@() nargout_three(p), id('nargout'), 'skewgrid: returns at most 2 results, 3 were requested');
end

function nargout_three(p)
  [a, b, c] = skewgrid(0, 0, p{:}, 1);
end

function skewgridnatural_test()
  % skewgridnatural in Octave: the published example both ways, the direction flag, shapes, the
  % relation to skewgrid, refused calls, nargout.
  d = pi/180;
  alphac = (53 + 18/60 + 56.9537/3600)*d; gammac = (53 + 7/60 + 48.3685/3600)*d;
  p = {6377298.556, 300.8017, 4*d, 115*d, alphac, gammac, 0.99984, 0, 0};  % RSO Borneo, natural origin
  lon = (115 + 48/60 + 19.8196/3600)*d; lat = (5 + 23/60 + 14.1129/3600)*d;

  % The published example to the centimetre, and back.
  [E, N] = skewgridnatural(lon, lat, p{:}, 1);
  assert(abs([E, N] - [679245.73, 596562.78]) < 5e-3);
  [lo, la] = skewgridnatural(679245.73, 596562.78, p{:}, 0);
  assert(abs([lo - lon, la - lat]) < [1.6e-9 / cos(lat), 1.6e-9]);

  % Direction values: 1 and 1.5 forward; 0, 0.99, 2, -1 and NaN inverse.
  for dir = [1 1.5]
    [E, N] = skewgridnatural(lon, lat, p{:}, dir);
    assert(abs([E, N] - [679245.73, 596562.78]) < 5e-3);
  end
  for dir = [0 0.99 2 -1 NaN]
    [lo, la] = skewgridnatural(679245.73, 596562.78, p{:}, dir);
    assert(abs([lo - lon, la - lat]) < [1.6e-9 / cos(lat), 1.6e-9]);
  end

  % Shapes: the results take xin's shape; yin pairs in column order; round trip.
  [LON, LAT] = meshgrid(linspace(109, 120, 4)*d, linspace(-1, 8, 5)*d);
  [E, N] = skewgridnatural(LON, LAT(:)', p{:}, 1);
  assert(size(E), [5 4]); assert(size(N), [5 4]);
  [lo, la] = skewgridnatural(E, N, p{:}, 0);
  assert(lo, LON, 1e-11); assert(la, LAT, 1e-11);
  for shape = {[0 0], [0 3], [3 0]}
    [E, N] = skewgridnatural(zeros(shape{1}), [], p{:}, 1);
    assert(size(E), shape{1}); assert(size(N), shape{1});
  end

  % With the same false coordinates, skewgridnatural and skewgrid differ by one vector for every
  % point: the centre offset along the initial line, which runs at gammac from grid north.
  [Ea, Na] = skewgridnatural(LON, LAT, p{:}, 1);
  [Eb, Nb] = skewgrid(LON, LAT, p{:}, 1);
  dE = Ea - Eb; dN = Na - Nb;
  assert(dE, dE(1) * ones(size(dE)), 1e-6); assert(dN, dN(1) * ones(size(dN)), 1e-6);
  assert(atan(dE(1) / dN(1)), gammac, 1e-12);
  [Ec, Nc] = skewgridnatural(115*d, 4*d, p{:}, 1);
  assert([Ec, Nc], [dE(1), dN(1)], 1e-6);

  % nargout 0, 1 and 2.
  skewgridnatural(lon, lat, p{:}, 1);
  assert(abs(ans - 679245.73) < 5e-3);
  E = skewgridnatural(lon, lat, p{:}, 1);
  assert(abs(E - 679245.73) < 5e-3);
  [~, N] = skewgridnatural(lon, lat, p{:}, 1);
  assert(abs(N - 596562.78) < 5e-3);

  % Refused calls.
  id = @(r) ['geomex:skewgridnatural:' r];
  expect_error(@() skewgridnatural(lon, lat, p{:}), id('nargin'), ...
               'skewgridnatural: expected 12 arguments (xin, yin, a, invf, latc, lonc, alphac, gammac, kc, fe, fn, dir), got 11');
  expect_error(@() skewgridnatural(ones(2, 3), 1:3, p{:}, 1), id('short'), ...
               'skewgridnatural: argument 2 (yin) has 3 elements, expected at least 6');
  expect_error(@() nargout_three(p), id('nargout'), 'skewgridnatural: returns at most 2 results, 3 were requested');
end

function nargout_three(p)
  [a, b, c] = skewgridnatural(0, 0, p{:}, 1);
end

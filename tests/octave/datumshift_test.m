function datumshift_test()
  % datumshift in Octave: the published example, shapes, a refused call, nargout.
  [Xt, Yt, Zt] = datumshift(3771793.968, 140253.342, 5124304.349, 84.87, 96.49, 116.95);
  assert(abs([Xt, Yt, Zt] - [3771878.84, 140349.83, 5124421.30]) < 5e-3);

  X = reshape(1:6, 2, 3); Y = 10 * (1:6); Z = (1:6)';
  [Xt, Yt, Zt] = datumshift(X, Y, Z, 0.5, -1, 2);
  assert(size(Xt), [2 3]); assert(size(Yt), [2 3]); assert(size(Zt), [2 3]);
  assert(Xt, X + 0.5); assert(Yt(:)', Y - 1); assert(Zt(:), Z + 2);
  [Xt, Yt, Zt] = datumshift(zeros(0, 3), [], [], 1, 2, 3);
  assert(size(Xt), [0 3]); assert(size(Zt), [0 3]);

  datumshift(1, 2, 3, 10, 20, 30);
  assert(ans, 11);
  [~, Yt] = datumshift(1, 2, 3, 10, 20, 30);
  assert(Yt, 22);

  expect_error(@() datumshift(1, 2, 3, 4, 5), 'geomex:datumshift:nargin', ...
               'datumshift: expected 6 arguments (X, Y, Z, dX, dY, dZ), got 5');
  expect_error(@() datumshift(1, 2, 3, 4, [], 6), 'geomex:datumshift:empty', ...
               'datumshift: argument 5 (dY) is empty, expected a scalar');
end

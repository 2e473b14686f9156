function datumpivot_test()
  % datumpivot in Octave: the published example, the pivot identities, a refused call, nargout.
  as = pi / 180 / 3600;
  args = {-270.933, 115.599, -360.226, -5.266*as, -1.238*as, 2.381*as, 2464351.59, -5783466.61, 974809.81, -5.109};
  [Xt, Yt, Zt] = datumpivot(2550408.96, -5749912.26, 1054891.11, args{:});
  assert(abs([Xt, Yt, Zt] - [2550138.46, -5749799.87, 1054530.82]) < 1e-2);

  % The pivot goes to the pivot plus the translation.
  [Xt, Yt, Zt] = datumpivot(args{7}, args{8}, args{9}, args{:});
  assert([Xt Yt Zt], [args{7} + args{1}, args{8} + args{2}, args{9} + args{3}]);

  % With the pivot at the origin: datumsimilarity with the rotations negated; shapes follow X.
  X = reshape(1e6 * (1:6), 2, 3); Y = -X(:); Z = 3 * X(:)';
  [Xt, Yt, Zt] = datumpivot(X, Y, Z, 1, 2, 3, 1e-5, -2e-5, 3e-5, 0, 0, 0, 0.5);
  [Xs, Ys, Zs] = datumsimilarity(X, Y, Z, 1, 2, 3, -1e-5, 2e-5, -3e-5, 0.5);
  assert(size(Xt), [2 3]);
  assert(Xt, Xs); assert(Yt, Ys); assert(Zt, Zs);

  datumpivot(1, 0, 0, 0, 0, 0, 0, 0, 1e-5, 0, 0, 0, 0);
  assert(ans, 1);
  [~, Yt] = datumpivot(1, 0, 0, 0, 0, 0, 0, 0, 1e-5, 0, 0, 0, 0);
  assert(Yt, -1e-5);
  expect_error(@() datumpivot(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), 'geomex:datumpivot:nargin', ...
               'datumpivot: expected 13 arguments (X, Y, Z, dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds), got 12');
end

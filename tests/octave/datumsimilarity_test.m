function datumsimilarity_test()
  % datumsimilarity in Octave: the published example, the position vector signs, the
  % reduction to datumshift, a refused call, nargout.
  rZ = 0.554 / 3600 * pi / 180;
  [Xt, Yt, Zt] = datumsimilarity(3657660.66, 255768.55, 5201382.11, 0, 0, 4.5, 0, 0, rZ, 0.219);
  assert(abs([Xt, Yt, Zt] - [3657660.78, 255778.43, 5201387.75]) < 1e-2);

  % Position vector signs: +rZ turns +X toward +Y, +rX turns +Z toward -Y.
  [Xt, Yt, Zt] = datumsimilarity([1 0], [0 0], [0 1], 0, 0, 0, 0, 0, 1e-5, 0);
  assert([Xt(1) Yt(1) Zt(1)], [1 1e-5 0]);
  [Xt, Yt, Zt] = datumsimilarity(0, 0, 1, 0, 0, 0, 1e-5, 0, 0, 0);
  assert([Xt Yt Zt], [0 -1e-5 1]);

  % No rotation and no scale: the shift; shapes follow X.
  X = reshape(1e6 * (1:6), 3, 2); Y = -X(:)'; Z = 2 * X(:);
  [Xt, Yt, Zt] = datumsimilarity(X, Y, Z, 1, 2, 3, 0, 0, 0, 0);
  [Xs, Ys, Zs] = datumshift(X, Y, Z, 1, 2, 3);
  assert(size(Xt), [3 2]);
  assert(Xt, Xs); assert(Yt, Ys); assert(Zt, Zs);

  datumsimilarity(1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  assert(ans, 1 + 1e-6);
  expect_error(@() datumsimilarity(1, 2, 3, 4, 5, 6, 7, 8, 9), 'geomex:datumsimilarity:nargin', ...
               'datumsimilarity: expected 10 arguments (X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds), got 9');
end

function [Xt, Yt, Zt] = plain_datumsimilarity(X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds)
  % datumsimilarity's formulas in plain vectorised Octave, the same arithmetic in the same order.
  k = ds * 1e-6 + 1;
  Xt = ((X - rZ * Y) + rY * Z) * k + dX;
  Yt = ((rZ * X + Y) - rX * Z) * k + dY;
  Zt = ((-(rY * X) + rX * Y) + Z) * k + dZ;
end

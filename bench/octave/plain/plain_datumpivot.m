function [Xt, Yt, Zt] = plain_datumpivot(X, Y, Z, dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds)
  % datumpivot's formulas in plain vectorised Octave, the same arithmetic in the same order.
  k = ds * 1e-6 + 1;
  a = X - Xp; b = Y - Yp; c = Z - Zp;
  Xt = ((a + rZ * b) - rY * c) * k + Xp + dX;
  Yt = ((-(rZ * a) + b) + rX * c) * k + Yp + dY;
  Zt = ((rY * a - rX * b) + c) * k + Zp + dZ;
end

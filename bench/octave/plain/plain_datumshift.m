function [Xt, Yt, Zt] = plain_datumshift(X, Y, Z, dX, dY, dZ)
  % datumshift's formulas in plain vectorised Octave.
  Xt = X + dX; Yt = Y + dY; Zt = Z + dZ;
end

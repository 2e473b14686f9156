function [xout, yout] = plain_apexgridmirror(xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir)
  % apexgridmirror's formulas in plain vectorised Octave.
  [xout, yout] = plain_lambert('mirror', xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir);
end

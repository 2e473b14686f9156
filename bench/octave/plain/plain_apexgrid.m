function [xout, yout] = plain_apexgrid(xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir)
  % apexgrid's formulas in plain vectorised Octave.
  [xout, yout] = plain_lambert('one', xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir);
end

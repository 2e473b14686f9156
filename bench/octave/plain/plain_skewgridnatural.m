function [xout, yout] = plain_skewgridnatural(xin, yin, a, invf, latc, lonc, alphac, gammac, kc, fe, fn, dir)
  % skewgridnatural's formulas in plain vectorised Octave.
  [xout, yout] = plain_hotine(xin, yin, a, invf, latc, lonc, alphac, gammac, kc, fe, fn, dir, false);
end

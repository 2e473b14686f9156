function [xout, yout] = plain_skewgrid(xin, yin, a, invf, latc, lonc, alphac, gammac, kc, ec, nc, dir)
  % skewgrid's formulas in plain vectorised Octave.
  [xout, yout] = plain_hotine(xin, yin, a, invf, latc, lonc, alphac, gammac, kc, ec, nc, dir, true);
end

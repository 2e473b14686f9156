function [xout, yout] = plain_apexgridtilted(xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir)
  % apexgridtilted's formulas in plain vectorised Octave.
  [xout, yout] = plain_lambert('turned', xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir);
end

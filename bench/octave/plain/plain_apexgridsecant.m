function [xout, yout] = plain_apexgridsecant(xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir)
  % apexgridsecant's formulas in plain vectorised Octave.
  [xout, yout] = plain_lambert('two', xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir);
end

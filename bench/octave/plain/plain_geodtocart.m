function [X, Y, Z] = plain_geodtocart(lat, lon, h, a, e2)
  % geodtocart's formulas in plain vectorised Octave.
  s = sin(lat);
  N = a ./ sqrt(1 - e2 .* s .* s);
  t = (N + h) .* cos(lat);
  X = cos(lon) .* t; Y = t .* sin(lon); Z = (N .* (1 - e2) + h) .* s;
end

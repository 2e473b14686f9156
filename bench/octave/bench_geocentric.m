% Octave calls of the geocentric modules on 10^6 points against plain vectorised Octave code of
% the same formulas.
n = 1e6; a = 6378137; e2 = 0.0066943799901413165;
rand('seed', 1);
lat = (rand(n, 1) - 0.5) * pi; lon = (rand(n, 1) - 0.5) * 2 * pi; h = rand(n, 1) * 3000;

function [X, Y, Z] = plain_geodtocart(lat, lon, h, a, e2)
  s = sin(lat);
  N = a ./ sqrt(1 - e2 .* s .* s);
  t = (N + h) .* cos(lat);
  X = cos(lon) .* t; Y = t .* sin(lon); Z = (N .* (1 - e2) + h) .* s;
end

module = time_call(@() geodtocart(lat, lon, h, a, e2), n);
plain = time_call(@() plain_geodtocart(lat, lon, h, a, e2), n);
printf('%-28s %10.2f ns/point\n', 'geodtocart (module)', module);
printf('%-28s %10.2f ns/point\n', 'geodtocart (plain Octave)', plain);
printf('%-28s %10.2f x\n', 'speed-up', plain / module);

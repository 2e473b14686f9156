% Octave calls of the geocentric modules on 10^6 points against plain vectorised Octave code of
% the same formulas.
n = 1e6; a = 6378137; e2 = 0.0066943799901413165;
rand('seed', 1);
addpath(fullfile(fileparts(mfilename('fullpath')), 'plain'));  % plain_*.m
lat = (rand(n, 1) - 0.5) * pi; lon = (rand(n, 1) - 0.5) * 2 * pi; h = rand(n, 1) * 3000;

module = time_call(@() geodtocart(lat, lon, h, a, e2), n);
plain = time_call(@() plain_geodtocart(lat, lon, h, a, e2), n);
printf('%-28s %10.2f ns/point\n', 'geodtocart (module)', module);
printf('%-28s %10.2f ns/point\n', 'geodtocart (plain Octave)', plain);
printf('%-28s %10.2f x\n', 'speed-up', plain / module);

% carttogeod on the geocentric points of the same set, against the plain iteration in vectorised
% Octave: each pass over the elements not yet settled.
[X, Y, Z] = geodtocart(lat, lon, h, a, e2);
[m1, m2, m3] = carttogeod(X, Y, Z, a, e2);
[p1, p2, p3] = plain_carttogeod(X, Y, Z, a, e2);
assert([m1 m2], [p1 p2], 1e-12); assert(m3, p3, 1e-6);  % the same iteration, to rounding
module = time_call(@() three(@() carttogeod(X, Y, Z, a, e2)), n);
plain = time_call(@() three(@() plain_carttogeod(X, Y, Z, a, e2)), n);
printf('%-28s %10.2f ns/point\n', 'carttogeod (module)', module);
printf('%-28s %10.2f ns/point\n', 'carttogeod (plain Octave)', plain);
printf('%-28s %10.2f x\n', 'speed-up', plain / module);

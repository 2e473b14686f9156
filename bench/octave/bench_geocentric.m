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

% carttogeod on the geocentric points of the same set, against the plain iteration in vectorised
% Octave: each pass over the elements not yet settled.
function [lat, lon, h] = plain_carttogeod(X, Y, Z, a, e2)
  p = sqrt(X .* X + Y .* Y);
  phi = atan2(Z, p ./ (1 - e2)); h_prev = zeros(size(p));
  lat = phi; h = h_prev;
  active = (1:numel(p))';
  for pass = 1:40
    if isempty(active), break; end
    f = phi(active); q = p(active); s = sin(f);
    N = a ./ sqrt(1 - e2 .* (s .* s));
    hp = q ./ cos(f) - N;
    f_new = atan2(Z(active), q .* (1 - e2 .* N ./ (N + hp)));
    lat(active) = f_new; h(active) = hp;
    again = abs(f_new - f) > 1e-7 | abs(hp - h_prev(active)) > 1e-4;
    phi(active) = f_new; h_prev(active) = hp;
    active = active(again);
  end
  lon = atan2(Y, X);
end
function varargout = three(f)
  [varargout{1:3}] = f();
end

[X, Y, Z] = geodtocart(lat, lon, h, a, e2);
[m1, m2, m3] = carttogeod(X, Y, Z, a, e2);
[p1, p2, p3] = plain_carttogeod(X, Y, Z, a, e2);
assert([m1 m2], [p1 p2], 1e-12); assert(m3, p3, 1e-6);  % the same iteration, to rounding
module = time_call(@() three(@() carttogeod(X, Y, Z, a, e2)), n);
plain = time_call(@() three(@() plain_carttogeod(X, Y, Z, a, e2)), n);
printf('%-28s %10.2f ns/point\n', 'carttogeod (module)', module);
printf('%-28s %10.2f ns/point\n', 'carttogeod (plain Octave)', plain);
printf('%-28s %10.2f x\n', 'speed-up', plain / module);

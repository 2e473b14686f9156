function [lat, lon, h] = plain_carttogeod(X, Y, Z, a, e2)
  % carttogeod's iteration in plain vectorised Octave: each pass over the elements not yet
  % settled.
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

% Octave calls of the conic modules on 10^6 points, both directions, against plain vectorised
% Octave code of the same formulas.
n = 1e6; d = pi/180;
rand('seed', 1);

% The published grids: Jamaica (one parallel), Texas South Central (two), Belgium (turned).
jam = {6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1};
tex = {20925832.16, 294.97870, -99*d, 2000000, (27 + 50/60)*d, 0, (28 + 23/60)*d, (30 + 17/60)*d};
bel = {6378388, 297, (4 + 21/60 + 24.983/3600)*d, 150000.01256, 90*d, 5400088.4378, ...
       (49 + 50/60)*d, (51 + 10/60)*d};
alpha = 29.2985/3600*d;

function e = ecc(invf)
  f = 1 / invf; e = sqrt(2*f - f^2);
end
function t = tfun(phi, e)
  es = e * sin(phi);
  t = tan(pi/4 - phi/2) ./ ((1 - es) ./ (1 + es)).^(e/2);
end
function m = mfun(phi, e)
  m = cos(phi) ./ sqrt(1 - e^2 * sin(phi).^2);
end
function phi = latitude(t, e)
  phi = pi/2 - 2*atan(t);
  for k = 1:4
    es = e * sin(phi);
    phi = pi/2 - 2*atan(t .* ((1 - es) ./ (1 + es)).^(e/2));
  end
end
% The cone (n, F, origin radius) of each method.
function [e, n, F, r0] = cone1(a, invf, lat0, k0)
  e = ecc(invf); n = sin(lat0); F = mfun(lat0, e) / (n * tfun(lat0, e)^n);
  r0 = a * F * tfun(lat0, e)^n * k0;
end
function [e, n, F, rF] = cone2(a, invf, latf, lat1, lat2, window)
  e = ecc(invf);
  n = (log(mfun(lat1, e)) - log(mfun(lat2, e))) / (log(tfun(lat1, e)) - log(tfun(lat2, e)));
  F = mfun(lat1, e) / (n * tfun(lat1, e)^n);
  if window, tF = 0; else, tF = tfun(latf, e); end
  rF = a * F * tF^n;
end
function [x, y] = plain1(x, y, a, invf, lat0, lon0, fe, fn, k0, dir, west)
  [e, n, F, r0] = cone1(a, invf, lat0, k0);
  s = 1 - 2*west;  % +1 east, -1 west
  if dir == 1
    r = a * F * tfun(y, e).^n * k0; theta = n * (x - lon0);
    x = fe + s * r .* sin(theta); y = fn + r0 - r .* cos(theta);
  else
    dx = s * (x - fe); dy = r0 - (y - fn);
    r = sign(n) * sqrt(dx.^2 + dy.^2);
    x = atan(dx ./ dy) / n + lon0; y = latitude((r / (a * k0 * F)).^(1/n), e);
  end
end
function [x, y] = plain2(x, y, a, invf, lonf, ef, latf, nf, lat1, lat2, dir, turned)
  if turned
    [e, n, F, rF] = cone2(a, invf, latf, lat1, lat2, abs(pi/2 - latf) < 0.001);
    alpha = 29.2985/3600*pi/180;
  else
    [e, n, F, rF] = cone2(a, invf, latf, lat1, lat2, abs(pi/4 - latf/2) < 0.001);
    alpha = 0;
  end
  if dir == 1
    r = a * F * tfun(y, e).^n; theta = n * (x - lonf) - alpha;
    x = ef + r .* sin(theta); y = nf + rF - r .* cos(theta);
  else
    dx = x - ef; dy = rF - (y - nf);
    r = sign(n) * sqrt(dx.^2 + dy.^2);
    x = (atan(dx ./ dy) + alpha) / n + lonf; y = latitude((r / (a * F)).^(1/n), e);
  end
end

cases = {
  'apexgrid',       @apexgrid,       @(x, y, dir) plain1(x, y, jam{:}, dir, 0),      jam, -77*d, 18*d;
  'apexgridsecant', @apexgridsecant, @(x, y, dir) plain2(x, y, tex{:}, dir, false),  tex, -99*d, 28.4*d;
  'apexgridtilted', @apexgridtilted, @(x, y, dir) plain2(x, y, bel{:}, dir, true),   bel, 4.4*d, 50.5*d;
  'apexgridmirror', @apexgridmirror, @(x, y, dir) plain1(x, y, jam{:}, dir, 1),      jam, -77*d, 18*d};
for k = 1:rows(cases)
  [name, module, plain, p, lon0, lat0] = cases{k, :};
  lon = lon0 + (rand(n, 1) - 0.5) * 20*d; lat = lat0 + (rand(n, 1) - 0.5) * 20*d;
  [E, N] = module(lon, lat, p{:}, 1);
  [Ep, Np] = plain(lon, lat, 1);
  [lo, la] = plain(E, N, 0);
  assert(max(abs([E - Ep; N - Np])) < 1e-6 && max(abs([lo - lon; la - lat])) < 1e-10);
  fm = time_call(@() module(lon, lat, p{:}, 1), n);
  fp = time_call(@() plain(lon, lat, 1), n);
  im = time_call(@() module(E, N, p{:}, 0), n);
  ip = time_call(@() plain(E, N, 0), n);
  printf('%-16s forward %7.2f ns/point (plain Octave %7.2f, %5.1fx)   inverse %7.2f ns/point (plain Octave %7.2f, %5.1fx)\n', ...
         name, fm, fp, fp / fm, im, ip, ip / im);
end

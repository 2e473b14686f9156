% Octave calls of the conic modules on 10^6 points, both directions, against plain vectorised
% Octave code of the same formulas.
n = 1e6; d = pi/180;
rand('seed', 1);
addpath(fullfile(fileparts(mfilename('fullpath')), 'plain'));  % plain_*.m

% The published grids: Jamaica (one parallel), Texas South Central (two), Belgium (turned).
jam = {6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1};
tex = {20925832.16, 294.97870, -99*d, 2000000, (27 + 50/60)*d, 0, (28 + 23/60)*d, (30 + 17/60)*d};
bel = {6378388, 297, (4 + 21/60 + 24.983/3600)*d, 150000.01256, 90*d, 5400088.4378, ...
       (49 + 50/60)*d, (51 + 10/60)*d};
alpha = 29.2985/3600*d;

cases = {
  'apexgrid',       @apexgrid,       @(x, y, dir) plain_apexgrid(x, y, jam{:}, dir),       jam, -77*d, 18*d;
  'apexgridsecant', @apexgridsecant, @(x, y, dir) plain_apexgridsecant(x, y, tex{:}, dir), tex, -99*d, 28.4*d;
  'apexgridtilted', @apexgridtilted, @(x, y, dir) plain_apexgridtilted(x, y, bel{:}, dir), bel, 4.4*d, 50.5*d;
  'apexgridmirror', @apexgridmirror, @(x, y, dir) plain_apexgridmirror(x, y, jam{:}, dir), jam, -77*d, 18*d};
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

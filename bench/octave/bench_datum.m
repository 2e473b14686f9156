% Octave calls of the datum modules on 10^6 points against the host's own floor for a call of
% that shape (a MEX file that only returns fresh copies of its three inputs) and against plain
% vectorised Octave code of the same formulas.
% copyfloor over the same interface as the functions: build/bench/octave/copyfloor.oct beside
% build/octave, build/bench/octave-mex/copyfloor.mex beside build/octave-mex.
[folder, ~] = fileparts(which('geodtocart'));
[build, binding] = fileparts(folder);
addpath(fullfile(build, 'bench', binding));
n = 1e6;
rand('seed', 2);
X = (rand(n, 1) - 0.5) * 1.28e7; Y = (rand(n, 1) - 0.5) * 1.28e7; Z = (rand(n, 1) - 0.5) * 1.28e7;
as = pi / 180 / 3600;
dX = -270.933; dY = 115.599; dZ = -360.226; rX = -5.266 * as; rY = -1.238 * as; rZ = 2.381 * as;
Xp = 2464351.59; Yp = -5783466.61; Zp = 974809.81; ds = -5.109;

function [Xt, Yt, Zt] = plain_shift(X, Y, Z, dX, dY, dZ)
  Xt = X + dX; Yt = Y + dY; Zt = Z + dZ;
end
function [Xt, Yt, Zt] = plain_similarity(X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds)
  k = ds * 1e-6 + 1;
  Xt = ((X - rZ * Y) + rY * Z) * k + dX;
  Yt = ((rZ * X + Y) - rX * Z) * k + dY;
  Zt = ((-(rY * X) + rX * Y) + Z) * k + dZ;
end
function [Xt, Yt, Zt] = plain_pivot(X, Y, Z, dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds)
  k = ds * 1e-6 + 1;
  a = X - Xp; b = Y - Yp; c = Z - Zp;
  Xt = ((a + rZ * b) - rY * c) * k + Xp + dX;
  Yt = ((-(rZ * a) + b) + rX * c) * k + Yp + dY;
  Zt = ((rY * a - rX * b) + c) * k + Zp + dZ;
end
function varargout = three(f)
  [varargout{1:3}] = f();
end

% The plain code is the same arithmetic in the same order: first check that it agrees.
for c = {{@datumshift, @plain_shift, {dX, dY, dZ}}, ...
         {@datumsimilarity, @plain_similarity, {dX, dY, dZ, rX, rY, rZ, ds}}, ...
         {@datumpivot, @plain_pivot, {dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds}}}
  [m1, m2, m3] = c{1}{1}(X, Y, Z, c{1}{3}{:});
  [p1, p2, p3] = c{1}{2}(X, Y, Z, c{1}{3}{:});
  assert([m1 m2 m3], [p1 p2 p3], 1e-8);
end

floor_ns = time_call(@() three(@() copyfloor(X, Y, Z)), n);
cases = {
  'datumshift', @() three(@() datumshift(X, Y, Z, dX, dY, dZ)), ...
                @() three(@() plain_shift(X, Y, Z, dX, dY, dZ));
  'datumsimilarity', @() three(@() datumsimilarity(X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds)), ...
                     @() three(@() plain_similarity(X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds));
  'datumpivot', @() three(@() datumpivot(X, Y, Z, dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds)), ...
                @() three(@() plain_pivot(X, Y, Z, dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds))};
printf('%-34s %10.2f ns/point\n', 'host floor (copyfloor, 3 copies)', floor_ns);
for r = 1:size(cases, 1)
  module = time_call(cases{r, 2}, n);
  plain = time_call(cases{r, 3}, n);
  printf('%-34s %10.2f ns/point  %5.2f x floor\n', [cases{r, 1} ' (module)'], module, module / floor_ns);
  printf('%-34s %10.2f ns/point  %5.2f x floor\n', [cases{r, 1} ' (plain Octave)'], plain, plain / floor_ns);
end

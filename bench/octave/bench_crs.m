% The CRS layer's cost: geomextransform(27700, 4326, E, N) on 10^6 points against the four
% module calls it makes (cylgrid inverse, geodtocart, datumsimilarity, carttogeod), and the time
% of a CRS lookup once the catalogue is loaded.
addpath(fullfile(fileparts(which('geodtocart')), '..', '..', 'crs'));
n = 1e6;
rand('seed', 3);
E = 300000 + rand(n, 1) * 300000; N = 100000 + rand(n, 1) * 800000;

% The four direct calls, with the catalogue's parameters of EPSG:27700 and EPSG:1314.
g = geomexcrs(27700); w = geomexcrs(4326);
t = geomexcatalogue().transformation;
p = num2cell(t.parameters(t.code == 1314, 1:7));
function [lat, lon] = direct(E, N, g, w, p)
  [lon, lat] = cylgrid(E, N, g.parameters{:}, 0);
  [X, Y, Z] = geodtocart(lat, lon, zeros(size(lat)), g.ellipsoid.a, g.ellipsoid.e2);
  [X, Y, Z] = datumsimilarity(X, Y, Z, p{:});
  [lat, lon] = carttogeod(X, Y, Z, w.ellipsoid.a, w.ellipsoid.e2);
  lat = lat * (180 / pi); lon = lon * (180 / pi);
end
function [lat, lon] = modules_only(E, N, g, w, p)
  [lon, lat] = cylgrid(E, N, g.parameters{:}, 0);
  [X, Y, Z] = geodtocart(lat, lon, zeros(size(lat)), g.ellipsoid.a, g.ellipsoid.e2);
  [X, Y, Z] = datumsimilarity(X, Y, Z, p{:});
  [lat, lon] = carttogeod(X, Y, Z, w.ellipsoid.a, w.ellipsoid.e2);
end
function varargout = two(f)
  [varargout{1:2}] = f();
end

[lat1, lon1] = geomextransform(27700, 4326, E, N);
[lat2, lon2] = direct(E, N, g, w, p);
assert(isequal(lat1, lat2) && isequal(lon1, lon2));  % the same calls, the same bits

% Interleaved runs in processor time: each run of the layer is paired with a run of the direct
% calls just before it, and the ratio of each pair is taken, so that the machine's other load,
% which moves both alike, cancels; the median ratio is reported with the best times.
runs = 21;
t = zeros(runs, 3);
calls = {@() modules_only(E, N, g, w, p), @() direct(E, N, g, w, p), ...
         @() geomextransform(27700, 4326, E, N)};
for r = 1:runs
  for k = circshift(1:3, [0, r])  % each in turn first: none gains from its place
    c = cputime; two(calls{k}); t(r, k) = cputime - c;
  end
end
ns = min(t) / n * 1e9;
over = (median(t(:, 3) ./ t(:, 1)) - 1) * 100;
over_user = (median(t(:, 3) ./ t(:, 2)) - 1) * 100;
printf('%-56s %8.2f ns/point\n', 'the four module calls (and the zero heights)', ns(1));
printf('%-56s %8.2f ns/point\n', 'the same with degrees out (what a user writes)', ns(2));
printf('%-56s %8.2f ns/point\n', 'geomextransform(27700, 4326, E, N)', ns(3));
printf('the layer over the module calls: %+.1f %%; over the user''s code: %+.1f %% (median of %d pairs)\n', ...
       over, over_user, runs);

% Lookups after the first (which reads the catalogue).
clear geomexcatalogue
tic; geomexcrs(27700); first = toc;
codes = [27700 4326 32631 2056 31300 3035];
codes = codes(ismember(codes, [geomexcatalogue().projected.code; geomexcatalogue().geographic.code]));
for c = codes, geomexcrs(c); end
m = 200; tic; for r = 1:m, for c = codes, geomexcrs(c); end, end
lookup = toc / (m * numel(codes));
tic; for r = 1:m, geomexcrs('British National Grid'); end; byname = toc / m;
printf('%-56s %8.1f ms\n', 'first lookup (reads crs/epsg.txt)', first * 1e3);
printf('%-56s %8.3f ms\n', 'lookup by code, after the first', lookup * 1e3);
printf('%-56s %8.3f ms\n', 'lookup by name part, after the first', byname * 1e3);

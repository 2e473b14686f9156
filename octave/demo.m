% geomex demo: geodtocart on a matrix of points that includes a published worked example.
a = 6378137; e2 = 0.0066943799901413165;            % WGS 84
dms = @(d, m, s) (d + m / 60 + s / 3600) * pi / 180;

% A 2x3 matrix of points: the published example first, then points across the globe.
lat = [dms(53, 48, 33.82), 0, -pi/4; pi/2, -dms(33, 51, 0), dms(35, 40, 0)];
lon = [dms(2, 7, 46.38), 0, pi/2; 0, dms(151, 12, 0), dms(139, 45, 0)];
h   = [73, 0, 1000; 0, 58, 40];
[X, Y, Z] = geodtocart(lat, lon, h, a, e2);

printf('geodtocart on a %dx%d matrix of points (WGS 84)\n\n', rows(lat), columns(lat));
printf('%12s %12s %10s   %15s %15s %15s\n', 'lat (deg)', 'lon (deg)', 'h (m)', 'X (m)', 'Y (m)', 'Z (m)');
for k = 1:numel(lat)
  printf('%12.6f %12.6f %10.3f   %15.3f %15.3f %15.3f\n', lat(k) * 180/pi, lon(k) * 180/pi, h(k), X(k), Y(k), Z(k));
end

published = [3771793.968, 140253.342, 5124304.349];
got = [X(1), Y(1), Z(1)];
printf('\nPublished worked example, 53°48''33.82"N 2°07''46.38"E h = 73 m:\n');
printf('%10s %15s %15s %10s\n', '', 'published', 'geodtocart', 'diff (mm)');
names = {'X', 'Y', 'Z'};
for k = 1:3
  printf('%10s %15.3f %15.3f %10.3f\n', names{k}, published(k), got(k), (got(k) - published(k)) * 1000);
end

% GEODTOCART  Geodetic latitude, longitude and height to geocentric X, Y, Z.
%
%   [X, Y, Z] = geodtocart(lat, lon, h, a, e2)
%
%   lat  geodetic latitude, radians (matrix of any shape: its shape is the results' shape)
%   lon  longitude, radians (at least numel(lat) elements, paired with lat in column order)
%   h    ellipsoidal height, in the length unit of a (at least numel(lat) elements)
%   a    semi-major axis of the ellipsoid (scalar; the first element is used)
%   e2   first eccentricity squared of the ellipsoid (scalar)
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   X, Y, Z are geocentric Cartesian coordinates in the unit of a: origin at the centre of the
%   ellipsoid, Z along the polar axis, X toward longitude 0, Y toward longitude +pi/2. The
%   conversion is closed-form:
%       N = a / sqrt(1 - e2 sin^2(lat))
%       X = (N + h) cos(lat) cos(lon),  Y = (N + h) cos(lat) sin(lon),
%       Z = (N (1 - e2) + h) sin(lat).
%   NaN and Inf propagate element by element; an empty lat gives empty results of its shape.
%
%   Example (WGS 84):
%       a = 6378137; e2 = 0.0066943799901413165;
%       lat = (53 + 48/60 + 33.82/3600) * pi/180; lon = (2 + 7/60 + 46.38/3600) * pi/180;
%       [X, Y, Z] = geodtocart(lat, lon, 73, a, e2)
%       % X = 3771793.968, Y = 140253.342, Z = 5124304.349
%
%   See also CARTTOGEOD.

%!shared a, e2, lat, lon
%! a = 6378137; e2 = 0.0066943799901413165;           % WGS 84
%! lat = (53 + 48/60 + 33.82/3600) * pi/180; lon = (2 + 7/60 + 46.38/3600) * pi/180;
%!test
%! % The published example (EPSG Guidance Note 7-2), to its printed millimetre, and back.
%! [X, Y, Z] = geodtocart (lat, lon, 73, a, e2);
%! assert ([X, Y, Z], [3771793.968, 140253.342, 5124304.349], 5e-4);
%! [lat2, lon2, h2] = carttogeod (X, Y, Z, a, e2);
%! assert ([lat2, lon2, h2], [lat, lon, 73], [1e-12, 1e-12, 1e-6]);
%!error id=geomex:geodtocart:nargin geodtocart (lat, lon, 73, a)
%!demo
%! % Points every 30 degrees of latitude on the Greenwich meridian, 100 m above WGS 84.
%! lat = (-90:30:90)' * pi/180;
%! [X, Y, Z] = geodtocart (lat, zeros (size (lat)), 100 * ones (size (lat)), 6378137, 0.0066943799901413165);
%! printf ("%6s %14s %14s %14s\n", "lat", "X", "Y", "Z");
%! printf ("%6.0f %14.3f %14.3f %14.3f\n", [lat' * 180/pi; X'; Y'; Z']);

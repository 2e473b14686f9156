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

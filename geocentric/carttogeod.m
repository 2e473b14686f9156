% CARTTOGEOD  Geocentric X, Y, Z to geodetic latitude, longitude and height.
%
%   [lat, lon, h] = carttogeod(X, Y, Z, a, e2)
%
%   X   geocentric X, in the length unit of a (matrix of any shape: its shape is the results' shape)
%   Y   geocentric Y (at least numel(X) elements, paired with X in column order)
%   Z   geocentric Z (at least numel(X) elements)
%   a   semi-major axis of the ellipsoid (scalar; the first element is used)
%   e2  first eccentricity squared of the ellipsoid (scalar)
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   lat is the geodetic latitude and lon the longitude, radians (lon = atan2(Y, X), in
%   [-pi, pi]); h is the ellipsoidal height in the unit of a. The frame is that of GEODTOCART.
%
%   Method: with p = sqrt(X^2 + Y^2), the latitude is iterated from lat = atan2(Z, p/(1 - e2)):
%       N = a / sqrt(1 - e2 sin^2(lat)),  h = p / cos(lat) - N,
%       lat' = atan2(Z, p (1 - e2 N / (N + h))),
%   until one pass changes the latitude by at most 1e-7 rad and the height by at most 1e-4 (in
%   the unit of a: 0.1 mm for metres). The result is lat' and the height of the last pass.
%   Besides the iteration:
%     - sin(lat) and cos(lat) of each pass are taken from the two arguments of the arctangent
%       that gave lat (Z/r and x/r, r = sqrt(Z^2 + x^2)), which keeps p / cos(lat), and so the
%       height, accurate next to the polar axis.
%     - After 40 passes an element still unsettled (within some tens of km of the centre of an
%       Earth-sized ellipsoid), or one whose iteration went past a pole (also only near the
%       centre), is converted by Vermeille's exact closed form (J. Geodesy 85, 2011) instead.
%     - On the polar axis (X = Y = 0) the latitude is +pi/2 or -pi/2 by the sign of Z and the
%       height is |Z| - b, with b = a sqrt(1 - e2). The centre itself gives the latitude of the
%       sign of its Z (+pi/2 for +0, -pi/2 for -0) and the height -b: both poles are nearest.
%   NaN in X, Y or Z makes lat and h NaN, and so does an infinite coordinate off the polar
%   axis; an empty X gives empty results of its shape.
%
%   Example (WGS 84):
%       a = 6378137; e2 = 0.0066943799901413165;
%       [lat, lon, h] = carttogeod(3771793.968, 140253.342, 5124304.349, a, e2);
%       [lat, lon] * 180 / pi, h
%       % 53.80939444 (53d48'33.82"N), 2.12955000 (2d07'46.38"E), 73.000
%
%   See also GEODTOCART.

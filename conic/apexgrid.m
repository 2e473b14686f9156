% APEXGRID  Lambert conic conformal projection with one standard parallel, both directions.
%
%   [xout, yout] = apexgrid(xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir)
%
%   xin   dir = 1: longitude, radians; otherwise easting (matrix of any shape: its shape is the
%         results' shape)
%   yin   dir = 1: latitude, radians; otherwise northing (at least numel(xin) elements, paired
%         with xin in column order)
%   a     semi-major axis of the ellipsoid (scalar; the first element is used)
%   invf  inverse flattening (scalar; Inf for a sphere)
%   lat0  latitude of the natural origin, radians; also the standard parallel
%   lon0  longitude of the natural origin, radians
%   fe    false easting, in the unit of a
%   fn    false northing, in the unit of a
%   k0    scale factor along the standard parallel
%   dir   direction, truncated toward zero: 1 = longitude, latitude to easting, northing;
%         any other value (0, 2, -1, NaN, ...) = easting, northing to longitude, latitude
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   xout, yout are easting and northing (dir = 1) or longitude and latitude in radians.
%
%   Method: Lambert Conic Conformal (1SP), EPSG Guidance Note 7-2. With f = 1/invf,
%   e = sqrt(2f - f^2), t(phi) = tan(pi/4 - phi/2) / ((1 - e sin phi)/(1 + e sin phi))^(e/2),
%   m0 = cos lat0 / sqrt(1 - e^2 sin^2 lat0), n = sin lat0, F = m0 / (n t(lat0)^n) and
%   r0 = a F t(lat0)^n k0:
%     forward  r = a F t(lat)^n k0, theta = n (lon - lon0),
%              E = fe + r sin theta, N = fn + r0 - r cos theta;
%     inverse  r' = +-sqrt((E - fe)^2 + (r0 - (N - fn))^2) (negative when n < 0),
%              t' = (r' / (a k0 F))^(1/n), theta' = atan((E - fe) / (r0 - (N - fn))),
%              lat from t' by four fixed-point updates of lat = pi/2 - 2 atan(t' ((1 - e sin lat)/
%              (1 + e sin lat))^(e/2)) starting at pi/2 - 2 atan t', lon = theta'/n + lon0.
%   The arctangent is the one-argument one (no quadrant correction), longitudes are neither
%   reduced nor normalised, and degenerate parameters (lat0 = 0, invf = 0) give Inf or NaN
%   results rather than an error. The apex (E = fe, N = fn + r0) inverts to lat = pi/2 and a
%   NaN longitude.
%   Accuracy (against the formulas in long double; docs/accuracy.md): forward 1e-7 m; the
%   inverse's four fixed-point updates leave 0.02 mm (3e-12 rad of latitude), within 40 degrees
%   of latitude and 30 of longitude from the origin.
%
%   Example (JAD69 / Jamaica National Grid, Clarke 1866):
%       d = pi/180;
%       [E, N] = apexgrid(-(76 + 56/60 + 37.26/3600)*d, (17 + 55/60 + 55.80/3600)*d, ...
%                         6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1, 1)
%       % E = 255966.58, N = 142493.51
%       [lon, lat] = apexgrid(E, N, 6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1, 0);
%
%   See also APEXGRIDMIRROR, APEXGRIDSECANT, APEXGRIDTILTED.

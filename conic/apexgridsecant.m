% APEXGRIDSECANT  Lambert conic conformal projection with two standard parallels, both directions.
%
%   [xout, yout] = apexgridsecant(xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir)
%
%   xin   dir = 1: longitude, radians; otherwise easting (matrix of any shape: its shape is the
%         results' shape)
%   yin   dir = 1: latitude, radians; otherwise northing (at least numel(xin) elements, paired
%         with xin in column order)
%   a     semi-major axis of the ellipsoid (scalar; the first element is used)
%   invf  inverse flattening (scalar; Inf for a sphere)
%   lonf  longitude of the false origin, radians
%   ef    easting at the false origin, in the unit of a
%   latf  latitude of the false origin, radians
%   nf    northing at the false origin, in the unit of a
%   lat1  latitude of the first standard parallel, radians
%   lat2  latitude of the second standard parallel, radians
%   dir   direction, truncated toward zero: 1 = longitude, latitude to easting, northing;
%         any other value = easting, northing to longitude, latitude
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   xout, yout are easting and northing (dir = 1) or longitude and latitude in radians.
%
%   Method: Lambert Conic Conformal (2SP), EPSG Guidance Note 7-2. With e, t(phi) and m(phi) as
%   in APEXGRID: n = (ln m(lat1) - ln m(lat2)) / (ln t(lat1) - ln t(lat2)),
%   F = m(lat1) / (n t(lat1)^n), tF = t(latf) (but 0 when |pi/4 - latf/2| < 0.001, a false
%   origin within about 0.002 rad of the north pole, which is put at the apex), rF = a F tF^n:
%     forward  r = a F t(lat)^n, theta = n (lon - lonf),
%              E = ef + r sin theta, N = nf + rF - r cos theta;
%     inverse  r' = +-sqrt((E - ef)^2 + (rF - (N - nf))^2) (negative when n < 0),
%              t' = (r' / (a F))^(1/n), theta' = atan((E - ef) / (rF - (N - nf))), lat from t'
%              by the four fixed-point updates of APEXGRID, lon = theta'/n + lonf.
%   The arctangent is the one-argument one; equal standard parallels give NaN results.
%   Accuracy (against the formulas in long double; docs/accuracy.md): forward 1e-7 m; the
%   inverse's four fixed-point updates leave 0.02 mm (3e-12 rad of latitude), within 40 degrees
%   of latitude and 30 of longitude from the origin.
%
%   Example (NAD27 / Texas South Central, US survey feet):
%       d = pi/180;
%       [E, N] = apexgridsecant(-96*d, 28.5*d, 20925832.16, 294.97870, -99*d, 2000000, ...
%                               (27 + 50/60)*d, 0, (28 + 23/60)*d, (30 + 17/60)*d, 1)
%       % E = 2963503.91, N = 254759.80
%
%   See also APEXGRID, APEXGRIDTILTED, APEXGRIDMIRROR.

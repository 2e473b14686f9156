% APEXGRIDTILTED  Lambert conic conformal projection, two standard parallels, grid turned 29.2985".
%
%   [xout, yout] = apexgridtilted(xin, yin, a, invf, lonf, ef, latf, nf, lat1, lat2, dir)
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
%   Method: Lambert Conic Conformal (2SP Belgium), EPSG Guidance Note 7-2: the cone n, F of
%   APEXGRIDSECANT, with the grid turned about the apex by the fixed alpha = 29.2985":
%     forward  theta = n (lon - lonf) - alpha, E = ef + r sin theta, N = nf + rF - r cos theta;
%     inverse  r', t', theta' and lat as in APEXGRIDSECANT, lon = (theta' + alpha)/n + lonf.
%   A false origin with |pi/2 - latf| < 0.001 is taken at the pole (tF = 0, rF = 0): the grid
%   then turns about (ef, nf). Otherwise rF = a F t(latf)^n, and the false origin itself maps
%   to (ef - rF sin alpha, nf + rF (1 - cos alpha)), not to (ef, nf).
%   Accuracy (against the formulas in long double; docs/accuracy.md): forward 1e-7 m; the
%   inverse's four fixed-point updates leave 0.02 mm (3e-12 rad of latitude), within 40 degrees
%   of latitude and 30 of longitude from the origin.
%
%   Example (BD72 / Belge Lambert 72, International 1924):
%       d = pi/180;
%       [E, N] = apexgridtilted((5 + 48/60 + 26.533/3600)*d, (50 + 40/60 + 46.461/3600)*d, ...
%                               6378388, 297, (4 + 21/60 + 24.983/3600)*d, 150000.01256, ...
%                               90*d, 5400088.4378, (49 + 50/60)*d, (51 + 10/60)*d, 1)
%       % E = 251763.20, N = 153034.13
%
%   See also APEXGRIDSECANT, APEXGRID, APEXGRIDMIRROR.

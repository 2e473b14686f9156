% APEXGRIDMIRROR  Lambert conic conformal projection, one standard parallel, easting positive west.
%
%   [xout, yout] = apexgridmirror(xin, yin, a, invf, lat0, lon0, fe, fn, k0, dir)
%
%   xin   dir = 1: longitude, radians; otherwise easting, positive westward (matrix of any
%         shape: its shape is the results' shape)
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
%         any other value = easting, northing to longitude, latitude
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   xout, yout are the westward easting and the northing (dir = 1) or longitude and latitude in
%   radians.
%
%   Method: Lambert Conic Conformal (West Orientated), EPSG Guidance Note 7-2: the cone, r, r0
%   and theta of APEXGRID, with the easting counted toward the west:
%     forward  E = fe - r sin theta, N = fn + r0 - r cos theta;
%     inverse  r' = +-sqrt((fe - E)^2 + (r0 - (N - fn))^2) (negative when n < 0),
%              theta' = atan((fe - E) / (r0 - (N - fn))), and t', lat, lon as in APEXGRID.
%   For the same arguments the northing is that of APEXGRID and the easting is 2 fe minus
%   APEXGRID's: a point east of lon0 gets an easting below fe.
%   Accuracy (against the formulas in long double; docs/accuracy.md): forward 1e-7 m; the
%   inverse's four fixed-point updates leave 0.02 mm (3e-12 rad of latitude), within 40 degrees
%   of latitude and 30 of longitude from the origin.
%
%   Example (the Jamaica grid of APEXGRID, counted westward):
%       d = pi/180;
%       [E, N] = apexgridmirror(-(76 + 56/60 + 37.26/3600)*d, (17 + 55/60 + 55.80/3600)*d, ...
%                               6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1, 1)
%       % E = 244033.42 (= 2*250000 - 255966.58), N = 142493.51
%
%   See also APEXGRID, APEXGRIDSECANT, APEXGRIDTILTED.

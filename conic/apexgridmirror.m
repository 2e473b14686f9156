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

%!shared d, p, lon, lat
%! d = pi/180;
%! p = {6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1};  % the Jamaica grid
%! lon = -(76 + 56/60 + 37.26/3600)*d; lat = (17 + 55/60 + 55.80/3600)*d;
%!test
%! % No example is published: APEXGRID's Jamaica example, its easting mirrored about fe; and back.
%! [E, N] = apexgridmirror (lon, lat, p{:}, 1);
%! assert ([E, N], [2*250000 - 255966.58, 142493.51], 5e-3);
%! [lo, la] = apexgridmirror (2*250000 - 255966.58, 142493.51, p{:}, 0);
%! assert ([lo, la], [lon, lat], 1.6e-9);
%!error id=geomex:apexgridmirror:short apexgridmirror (ones (1, 4), [], p{:}, 1)
%!demo
%! % Eastings counted westward: a row of points along 18 N, from west to east, against APEXGRID.
%! d = pi/180; p = {6378206.4, 294.9786982, 18*d, -77*d, 250000, 150000, 1};
%! lon = (-78:0.5:-76)*d; lat = 18*d * ones (size (lon));
%! Ew = apexgridmirror (lon, lat, p{:}, 1);
%! Ee = apexgrid (lon, lat, p{:}, 1);
%! printf ("%8s %14s %14s\n", "lon", "apexgridmirror", "apexgrid");
%! printf ("%8.2f %14.2f %14.2f\n", [lon / d; Ew; Ee]);

% CYLGRID  Transverse Mercator: longitude and latitude to easting and northing, and back.
%
%   [E, N] = cylgrid(lon, lat, a, invf, k0, fe, fn, lat0, lon0, 1)
%   [lon, lat] = cylgrid(E, N, a, invf, k0, fe, fn, lat0, lon0, 0)
%
%   xin   forward: longitude, radians; inverse: easting (matrix of any shape: its shape is the
%         results' shape)
%   yin   forward: latitude, radians; inverse: northing (at least numel(xin) elements, paired
%         with xin in column order)
%   a     semi-major axis of the ellipsoid; easting and northing come out in its unit
%   invf  inverse flattening (Inf for a sphere)
%   k0    scale factor on the central meridian
%   fe    false easting
%   fn    false northing
%   lat0  latitude of the natural origin, radians
%   lon0  longitude of the natural origin (the central meridian), radians
%   dir   direction, truncated toward zero: 1 converts longitude and latitude to easting and
%         northing; any other value converts easting and northing back
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   Method: the Transverse Mercator in its classical series form (EPSG Guidance Note 7-2,
%   method 9807). Forward, with T = tan^2(lat), C = e^2 cos^2(lat)/(1 - e^2),
%   A = (lon - lon0) cos(lat), nu the prime-vertical radius and M the meridian arc:
%       E = fe + k0 nu [A + (1 - T + C) A^3/6 + (5 - 18T + T^2 + 72C - 58e'^2) A^5/120]
%       N = fn + k0 {M - M0 + nu tan(lat) [A^2/2 + (5 - T + 9C + 4C^2) A^4/24
%                                         + (61 - 58T + T^2 + 600C - 330e'^2) A^6/720]}
%   The inverse goes through the footpoint latitude, a series in sines of multiples of the
%   rectifying angle, and the matching series in D = (E - fe)/(k0 nu1). Nothing iterates.
%   Accuracy (against the exact projection on WGS 84, k0 = 0.9996; docs/accuracy.md): within
%   3 degrees of the central meridian 1 mm forward and 0.4 mm inverse (on the central meridian
%   itself the meridian-arc series leaves up to 1 mm at 60-80 degrees of latitude); at 3-6
%   degrees 12 mm forward and 48 mm inverse; at 6-10 degrees 0.41 m and 1.8 m; at 10-20
%   degrees 53 m and 270 m; at 20-30 degrees 0.95 km and 6 km.
%   The bounds the EPSG Transverse Mercator systems are tested to: docs/crs.md.
%   Longitudes are neither reduced nor wrapped:
%   lon - lon0 enters the series as given, and the inverse longitude is returned as computed.
%   NaN and Inf propagate element by element; an empty xin gives empty results of its shape.
%
%   Example (OSGB 1936 / British National Grid):
%       a = 6377563.396; invf = 299.3249646; k0 = 0.9996012717;
%       [E, N] = cylgrid(0.5*pi/180, 50.5*pi/180, a, invf, k0, 400000, -100000, ...
%                        49*pi/180, -2*pi/180, 1)
%       % E = 577274.98, N = 69740.49
%       [lon, lat] = cylgrid(E, N, a, invf, k0, 400000, -100000, 49*pi/180, -2*pi/180, 0);
%
%   See also CYLGRIDKRUGER, AZIMGRID, SKEWGRID, SKEWGRIDNATURAL.

%!shared d, p
%! d = pi/180;
%! p = {6377563.396, 299.3249646, 0.9996012717, 400000, -100000, 49*d, -2*d};  % British National Grid
%!test
%! % The published example (EPSG Guidance Note 7-2), to its printed centimetre, and back.
%! [E, N] = cylgrid (0.5*d, 50.5*d, p{:}, 1);
%! assert ([E, N], [577274.99, 69740.50], 0.01);
%! [lon, lat] = cylgrid (577274.99, 69740.50, p{:}, 0);
%! assert ([lon, lat], [0.5*d, 50.5*d], [1.6e-9 / cos(50.5*d), 1.6e-9]);
%!error id=geomex:cylgrid:short cylgrid (ones (2, 3), 1:3, p{:}, 1)
%!demo
%! % The British National Grid along the parallel 50.5 N, 6 W to 2 E: the easting grows away
%! % from the central meridian (2 W), and each point comes back from its grid coordinates.
%! d = pi/180; p = {6377563.396, 299.3249646, 0.9996012717, 400000, -100000, 49*d, -2*d};
%! lon = (-6:1:2)*d; lat = 50.5*d * ones (size (lon));
%! [E, N] = cylgrid (lon, lat, p{:}, 1);
%! [lo, la] = cylgrid (E, N, p{:}, 0);
%! printf ("%6s %12s %12s %12s\n", "lon", "E", "N", "back (rad)");
%! printf ("%6.1f %12.2f %12.2f %12.1e\n", [lon / d; E; N; max(abs(lo - lon), abs(la - lat))]);

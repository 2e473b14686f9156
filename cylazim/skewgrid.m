% SKEWGRID  Hotine Oblique Mercator, grid origin at the projection centre: longitude and
%   latitude to easting and northing, and back.
%
%   [E, N] = skewgrid(lon, lat, a, invf, latc, lonc, alphac, gammac, kc, ec, nc, 1)
%   [lon, lat] = skewgrid(E, N, a, invf, latc, lonc, alphac, gammac, kc, ec, nc, 0)
%
%   xin     forward: longitude, radians; inverse: easting (matrix of any shape: its shape is
%           the results' shape)
%   yin     forward: latitude, radians; inverse: northing (at least numel(xin) elements,
%           paired with xin in column order)
%   a       semi-major axis of the ellipsoid; easting and northing come out in its unit
%   invf    inverse flattening (Inf for a sphere)
%   latc    latitude of the projection centre, radians
%   lonc    longitude of the projection centre, radians
%   alphac  azimuth of the initial line at the projection centre, radians clockwise from north
%   gammac  angle from the rectified grid to the skew grid, radians
%   kc      scale factor on the initial line
%   ec      easting at the projection centre
%   nc      northing at the projection centre
%   dir     direction, truncated toward zero: 1 converts longitude and latitude to easting and
%           northing; any other value converts easting and northing back
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   Method: the Hotine Oblique Mercator, variant B, of EPSG Guidance Note 7-2 (method 9815).
%   The ellipsoid is mapped conformally onto the aposphere (constants B, A, H), which is
%   projected onto a cylinder touching it along the initial line. The skew coordinate u runs
%   along the initial line and is counted from the projection centre: the centre lies
%   uc = (A/B) atan(sqrt(D^2 - 1)/cos(alphac)) from the natural origin (the sign of latc),
%   or A (lonc - lambda0) when alphac is exactly pi/2. The rectified (u, v) are turned by
%   gammac onto the grid, with the centre at (ec, nc). The inverse latitude comes from the
%   conformal latitude by a closed series: nothing iterates. Arctangents are one-argument, so
%   u folds back a quarter-turn of the aposphere from the natural origin (where
%   B (lon - lambda0) passes +-pi/2); with alphac = pi/2 that meridian runs through the centre
%   and only points on one side of it come back (west of a northern centre, east of a
%   southern one); the centre and its meridian are kept on the centre's branch.
%   Longitudes are neither reduced nor wrapped. For a centre on the equator D is 1 up to
%   rounding, and is taken as giving sqrt(D^2 - 1) = 0 when it rounds below 1; where
%   sin(alphac) then exceeds D (an initial line due east along the equator, which has no
%   natural origin) every result is NaN. An empty xin gives empty results of its shape.
%   Accuracy (against the formulas in long double; docs/accuracy.md): 1e-8 m forward and
%   0.02 mm inverse (the latitude series stops at e^8) within 30 degrees of the centre. With
%   alphac within 1e-9 of pi/2 the arcsine of lambda0 amplifies rounding (its argument is 1 in
%   exact arithmetic): up to 0.7 m both ways for centres 10-80 degrees from the equator (6 m
%   beyond 80 S), 1.6 m at 3-10 degrees, 5 m at 1-3 degrees and 600 m within 1 degree.
%
%   Example (Timbalai 1948 / RSO Borneo):
%       a = 6377298.556; invf = 300.8017; d = pi/180;
%       alphac = (53 + 18/60 + 56.9537/3600)*d; gammac = (53 + 7/60 + 48.3685/3600)*d;
%       lon = (115 + 48/60 + 19.8196/3600)*d; lat = (5 + 23/60 + 14.1129/3600)*d;
%       [E, N] = skewgrid(lon, lat, a, invf, 4*d, 115*d, alphac, gammac, 0.99984, ...
%                         590476.87, 442857.65, 1)
%       % E = 679245.73, N = 596562.78
%
%   See also SKEWGRIDNATURAL, CYLGRID, AZIMGRID.

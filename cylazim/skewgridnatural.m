% SKEWGRIDNATURAL  Hotine Oblique Mercator, grid origin at the natural origin: longitude and
%   latitude to easting and northing, and back.
%
%   [E, N] = skewgridnatural(lon, lat, a, invf, latc, lonc, alphac, gammac, kc, fe, fn, 1)
%   [lon, lat] = skewgridnatural(E, N, a, invf, latc, lonc, alphac, gammac, kc, fe, fn, 0)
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
%   fe      false easting at the natural origin
%   fn      false northing at the natural origin
%   dir     direction, truncated toward zero: 1 converts longitude and latitude to easting and
%           northing; any other value converts easting and northing back
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   Method: the Hotine Oblique Mercator, variant A, of EPSG Guidance Note 7-2 (method 9812).
%   The projection is that of SKEWGRID, with the same centre, azimuth, scale and skew angle,
%   but the skew coordinate u is counted from the natural origin, where the initial line
%   crosses the equator of the aposphere, and (fe, fn) are the grid coordinates of that point.
%   So the results differ from SKEWGRID's by the centre offset along the initial line: the
%   projection centre maps to (fe + uc sin(gammac), fn + uc cos(gammac)), with uc signed as
%   latc. Arctangents are one-argument, so u folds back a quarter-turn of the aposphere from
%   the natural origin; longitudes are neither reduced nor wrapped; nothing iterates. An empty
%   xin gives empty results of its shape.
%   Accuracy (against the formulas in long double; docs/accuracy.md): 1e-8 m forward and
%   0.02 mm inverse within 30 degrees of the centre. With alphac within 1e-9 of pi/2 the
%   arcsine of lambda0 amplifies rounding (its argument is 1 in exact arithmetic): up to 0.6 m
%   both ways for centres beyond 10 degrees from the equator, 1.6 m at 3-10 degrees, 5 m at
%   1-3 degrees and 600 m within 1 degree; the fold then runs through the centre (SKEWGRID).
%   As there, every result is NaN only for an initial line due east along the equator.
%
%   Example (Timbalai 1948 / RSO Borneo, whose natural origin has false coordinates 0, 0):
%       a = 6377298.556; invf = 300.8017; d = pi/180;
%       alphac = (53 + 18/60 + 56.9537/3600)*d; gammac = (53 + 7/60 + 48.3685/3600)*d;
%       lon = (115 + 48/60 + 19.8196/3600)*d; lat = (5 + 23/60 + 14.1129/3600)*d;
%       [E, N] = skewgridnatural(lon, lat, a, invf, 4*d, 115*d, alphac, gammac, 0.99984, ...
%                                0, 0, 1)
%       % E = 679245.73, N = 596562.78
%
%   See also SKEWGRID, CYLGRID, AZIMGRID.

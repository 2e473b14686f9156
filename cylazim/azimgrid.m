% AZIMGRID  Oblique Stereographic: longitude and latitude to easting and northing, and back.
%
%   [E, N] = azimgrid(lon, lat, a, invf, k0, fe, fn, lat0, lon0, 1)
%   [lon, lat] = azimgrid(E, N, a, invf, k0, fe, fn, lat0, lon0, 0)
%
%   xin   forward: longitude, radians; inverse: easting (matrix of any shape: its shape is the
%         results' shape)
%   yin   forward: latitude, radians; inverse: northing (at least numel(xin) elements, paired
%         with xin in column order)
%   a     semi-major axis of the ellipsoid; easting and northing come out in its unit
%   invf  inverse flattening (Inf for a sphere: the plain stereographic projection)
%   k0    scale factor at the natural origin
%   fe    false easting
%   fn    false northing
%   lat0  latitude of the natural origin, radians
%   lon0  longitude of the natural origin, radians
%   dir   direction, truncated toward zero: 1 converts longitude and latitude to easting and
%         northing; any other value converts easting and northing back
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   Method: the Oblique Stereographic of EPSG Guidance Note 7-2 (method 9809), a double
%   projection. The ellipsoid is mapped conformally onto the Gaussian sphere at lat0 (radius
%   R = sqrt(rho0 nu0), longitudes scaled by kappa), and the sphere is projected
%   stereographically from the point opposite the origin:
%       B = 1 + sin(chi) sin(chi0) + cos(chi) cos(chi0) cos(Lambda - Lambda0)
%       E = fe + 2 R k0 cos(chi) sin(Lambda - Lambda0) / B
%       N = fn + 2 R k0 (sin(chi) cos(chi0) - cos(chi) sin(chi0) cos(Lambda - Lambda0)) / B
%   The inverse uses one-argument arctangents only and recovers the latitude from the
%   sphere's isometric latitude by exactly two fixed-point corrections (no convergence test),
%   which come within about 6e-11 rad of the converged latitude. Accuracy (against the
%   formulas in long double; docs/accuracy.md): forward 1e-7 m out to 120 degrees from the
%   origin (0.1 mm within 1 degree of a polar origin); inverse 0.4 mm (6e-11 rad of latitude).
%   The origin maps exactly to (fe, fn). The point opposite the origin (B = 0) gives Inf or
%   NaN. The poles are points like any other (the limits of sin(chi) = +-1), and lat0 = +-pi/2
%   gives the polar stereographic, the limit of the method there.
%   Past the image of a pole on the central line the
%   arctangents keep to the near half-turn, so a point over the pole comes back as its mirror
%   across it. Longitudes are neither reduced nor wrapped. An empty xin gives empty results of
%   its shape.
%
%   Example (Amersfoort / RD New):
%       a = 6377397.155; invf = 299.15281; k0 = 0.9999079;
%       lat0 = (52 + 9/60 + 22.178/3600)*pi/180; lon0 = (5 + 23/60 + 15.5/3600)*pi/180;
%       [E, N] = azimgrid(6*pi/180, 53*pi/180, a, invf, k0, 155000, 463000, lat0, lon0, 1)
%       % E = 196105.283, N = 557057.739
%
%   See also CYLGRID, SKEWGRID, SKEWGRIDNATURAL.

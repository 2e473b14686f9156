% DATUMSIMILARITY  Geocentric coordinates moved to another datum by a seven-parameter similarity.
%
%   [Xt, Yt, Zt] = datumsimilarity(X, Y, Z, dX, dY, dZ, rX, rY, rZ, ds)
%
%   X   geocentric X in the source datum (matrix of any shape: its shape is the results' shape)
%   Y   geocentric Y (at least numel(X) elements, paired with X in column order)
%   Z   geocentric Z (at least numel(X) elements)
%   dX, dY, dZ  translations, in the unit of the coordinates (scalars; the first element is used)
%   rX, rY, rZ  rotations about the X, Y and Z axes, radians, position vector convention
%   ds  scale difference, parts per million
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   Position vector transformation (geocentric domain), with the linearised small-angle
%   rotation matrix:
%       k  = 1 + ds * 1e-6
%       Xt = ((X - rZ*Y) + rY*Z) * k + dX
%       Yt = ((rZ*X + Y) - rX*Z) * k + dY
%       Zt = ((-rY*X + rX*Y) + Z) * k + dZ
%   Rotations published in the coordinate frame convention are passed with all three signs
%   reversed. There is no inverse mode. NaN and Inf propagate element by element.
%
%   Example (WGS 72 to WGS 84; rZ = +0.554 arc-seconds, ds = 0.219 ppm):
%       rZ = 0.554 / 3600 * pi / 180;
%       [Xt, Yt, Zt] = datumsimilarity(3657660.66, 255768.55, 5201382.11, 0, 0, 4.5, 0, 0, rZ, 0.219)
%       % Xt = 3657660.77, Yt = 255778.43, Zt = 5201387.75
%
%   See also DATUMSHIFT, DATUMPIVOT.

%!shared p
%! p = {0, 0, 4.5, 0, 0, 0.554/3600*pi/180, 0.219};  % WGS 72 to WGS 84, position vector
%!test
%! % The published example (EPSG Guidance Note 7-2), to its printed centimetre; and back by the
%! % parameters with their signs reversed, which undoes the similarity to far below a millimetre
%! % for rotations and scale this small.
%! [Xt, Yt, Zt] = datumsimilarity (3657660.66, 255768.55, 5201382.11, p{:});
%! assert ([Xt, Yt, Zt], [3657660.78, 255778.43, 5201387.75], 1e-2);
%! [X, Y, Z] = datumsimilarity (Xt, Yt, Zt, -p{1}, -p{2}, -p{3}, -p{4}, -p{5}, -p{6}, -p{7});
%! assert ([X, Y, Z], [3657660.66, 255768.55, 5201382.11], 1e-4);
%!error id=geomex:datumsimilarity:nargin datumsimilarity (1, 2, 3, 4, 5, 6, 7, 8, 9)
%!demo
%! % The WGS 72 to WGS 84 similarity of the example on points around the Z axis: the rotation
%! % about Z moves each point along its parallel, by more the farther it is from the axis.
%! t = (0:45:315)' * pi/180;
%! X = 6378135 * cos (t); Y = 6378135 * sin (t); Z = zeros (size (t));
%! [Xt, Yt, Zt] = datumsimilarity (X, Y, Z, 0, 0, 4.5, 0, 0, 0.554/3600*pi/180, 0.219);
%! printf ("%14s %14s %10s %10s %10s\n", "X", "Y", "dX", "dY", "dZ");
%! printf ("%14.3f %14.3f %10.3f %10.3f %10.3f\n", [X'; Y'; (Xt - X)'; (Yt - Y)'; (Zt - Z)']);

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

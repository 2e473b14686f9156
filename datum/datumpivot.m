% DATUMPIVOT  Geocentric coordinates moved to another datum by a similarity about a pivot point.
%
%   [Xt, Yt, Zt] = datumpivot(X, Y, Z, dX, dY, dZ, rX, rY, rZ, Xp, Yp, Zp, ds)
%
%   X   geocentric X in the source datum (matrix of any shape: its shape is the results' shape)
%   Y   geocentric Y (at least numel(X) elements, paired with X in column order)
%   Z   geocentric Z (at least numel(X) elements)
%   dX, dY, dZ  translations, in the unit of the coordinates (scalars; the first element is used)
%   rX, rY, rZ  rotations about the X, Y and Z axes, radians, coordinate frame convention
%   Xp, Yp, Zp  the pivot point, in the unit of the coordinates
%   ds  scale difference, parts per million (the last argument)
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   Molodensky-Badekas transformation (ten parameters), coordinate frame convention, with the
%   linearised small-angle rotation matrix; rotation and scale act about the pivot point:
%       k = 1 + ds * 1e-6;  a = X - Xp,  b = Y - Yp,  c = Z - Zp
%       Xt = ((a + rZ*b) - rY*c) * k + Xp + dX
%       Yt = ((-rZ*a + b) + rX*c) * k + Yp + dY
%       Zt = ((rY*a - rX*b) + c) * k + Zp + dZ
%   The rotation signs are the opposite of DATUMSIMILARITY's: rotations published in the
%   position vector convention are passed with all three signs reversed. With the pivot at the
%   origin this is DATUMSIMILARITY with the rotations negated. NaN and Inf propagate.
%
%   Example (La Canoa to REGVEN):
%       as = pi / 180 / 3600;
%       [Xt, Yt, Zt] = datumpivot(2550408.96, -5749912.26, 1054891.11, -270.933, 115.599, ...
%                                 -360.226, -5.266*as, -1.238*as, 2.381*as, ...
%                                 2464351.59, -5783466.61, 974809.81, -5.109)
%       % Xt = 2550138.46, Yt = -5749799.87, Zt = 1054530.82
%
%   See also DATUMSIMILARITY, DATUMSHIFT.

% DATUMSHIFT  Geocentric coordinates moved to another datum by a translation.
%
%   [Xt, Yt, Zt] = datumshift(X, Y, Z, dX, dY, dZ)
%
%   X   geocentric X in the source datum (matrix of any shape: its shape is the results' shape)
%   Y   geocentric Y (at least numel(X) elements, paired with X in column order)
%   Z   geocentric Z (at least numel(X) elements)
%   dX  translation along X, in the unit of the coordinates (scalar; the first element is used)
%   dY  translation along Y (scalar)
%   dZ  translation along Z (scalar)
%   A complex argument contributes its real part; its imaginary part is ignored.
%
%   Geocentric translations (three parameters):
%       Xt = X + dX,  Yt = Y + dY,  Zt = Z + dZ.
%   The translation is always added; for the opposite direction pass it negated. NaN and Inf
%   propagate element by element; an empty X gives empty results of its shape.
%
%   Example (WGS 84 to ED50):
%       [Xt, Yt, Zt] = datumshift(3771793.968, 140253.342, 5124304.349, 84.87, 96.49, 116.95)
%       % Xt = 3771878.84, Yt = 140349.83, Zt = 5124421.30
%
%   See also DATUMSIMILARITY, DATUMPIVOT, GEODTOCART, CARTTOGEOD.

function ell = geomexellipsoid(which)
  % GEOMEXELLIPSOID  An ellipsoid of the EPSG dataset by name, alias or code.
  %
  %   ell = geomexellipsoid(name)       e.g. 'WGS 84', 'GRS 1980', 'Airy 1830', 'International 1924'
  %   ell = geomexellipsoid(code)       e.g. 7030, or 'EPSG:7030'
  %
  %   ell is a struct with fields code, name, a (semi-major axis, metres), invf (inverse
  %   flattening; Inf for a sphere), f, e2 (first eccentricity squared, f (2 - f)) and b
  %   (semi-minor axis, metres). Names and aliases match without regard to case. The ellipsoids
  %   are those of the CRSs in the geomex catalogue (see geomexcrs).
  %
  %   The fields go straight into the geomex functions, which take e2 (geodtocart, carttogeod)
  %   or invf (the projections), never the one for the other:
  %       ell = geomexellipsoid('Airy 1830');
  %       [X, Y, Z] = geodtocart(lat, lon, h, ell.a, ell.e2);
  %       [E, N] = cylgrid(lon, lat, ell.a, ell.invf, 0.9996012717, 400000, -100000, lat0, lon0, 1);
  %
  %   An unknown name or code fails with geomex:ellipsoid:unknown, naming near names.
  %
  %   See also GEOMEXCRS, GEOMEXTRANSFORM.
  if nargin ~= 1
    error('geomex:ellipsoid:nargin', 'geomexellipsoid: expected 1 argument (name or code), got %d', nargin);
  end
  c = geomexcatalogue();
  e = c.ellipsoid;
  k = [];
  code = geomex_epsg_code(which);
  if ~isempty(code)
    k = find(e.code == code, 1);
    what = sprintf('EPSG:%d', code);
  elseif ischar(which) && isrow(which)
    k = find(strcmpi(e.name, which), 1);
    if isempty(k)
      k = find(cellfun(@(s) any(strcmpi(strsplit(s, '|'), which)), e.aliases), 1);
    end
    what = sprintf('''%s''', which);
  else
    error('geomex:ellipsoid:class', 'geomexellipsoid: expected an ellipsoid name or EPSG code');
  end
  if isempty(k)
    names = strcat(e.name, {' (EPSG:'}, arrayfun(@num2str, e.code, 'UniformOutput', false), {')'});
    if ischar(which), near = geomex_near_names(which, e.name, 5); else near = []; end
    if isempty(near)
      hint = ['the ellipsoids are: ' strjoin(names', ', ')];
    else
      hint = ['near names: ' strjoin(names(near)', ', ')];
    end
    error('geomex:ellipsoid:unknown', 'geomexellipsoid: no ellipsoid %s in the catalogue; %s', what, hint);
  end
  ell.code = e.code(k);
  ell.name = e.name{k};
  ell.a = e.a(k);
  ell.invf = e.invf(k);
  ell.f = 1 / ell.invf;
  ell.e2 = ell.f * (2 - ell.f);
  ell.b = e.b(k);
end

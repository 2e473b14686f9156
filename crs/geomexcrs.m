function crs = geomexcrs(which)
  % GEOMEXCRS  A coordinate reference system of the EPSG dataset, by code or name.
  %
  %   crs = geomexcrs(27700)                      by EPSG code (also '27700' or 'EPSG:27700')
  %   crs = geomexcrs('British National Grid')    by name: exact, then case-insensitive part
  %
  %   The catalogue holds every EPSG projected CRS that a geomex function projects (Transverse
  %   Mercator, Oblique Stereographic, Hotine Oblique Mercator variants A and B, and the four
  %   Lambert Conic Conformal methods), their geographic CRSs and WGS 84 (EPSG:4326). crs is a
  %   struct:
  %     code, name, kind         'projected' or 'geographic'
  %     method, methodcode       the EPSG projection method (projected only)
  %     function, parameters     the geomex function that projects it and its arguments after
  %                              xin, yin and before dir, in call order (a, invf, ...), angles in
  %                              radians, lengths in the CRS's unit:
  %                                  [E, N] = feval(crs.function, lon, lat, crs.parameters{:}, 1)
  %     parameternames           the names of those arguments
  %     centre                   which of them is the longitude the projection is centred on
  %     unit, unitname, metres   the CRS's length unit ('m', 'ft', 'ftUS', ...), metres per unit
  %     axes                     the axis directions in the CRS's own order, e.g. {'east',
  %                              'north'}, {'north', 'east'}; for a geographic CRS {'north',
  %                              'east'}: latitude first, as EPSG defines EPSG:4326
  %     base, basename           the geographic CRS (projected only)
  %     datum, datumname, ellipsoid, primemeridian (radians east of Greenwich)
  %     area                     area of use: name and south, north, west, east in degrees
  %     transformation           the default transformation to WGS 84 (EPSG code; [] when the
  %                              datum is WGS 84's): of those whose area of use holds the CRS's
  %                              whole area of use, the most accurate (unknown accuracy last,
  %                              then the lowest code); if none holds it, the one covering the
  %                              largest part of it, then the most accurate
  %     transformations          every catalogue transformation between the datum and WGS 84,
  %                              most accurate first (EPSG codes)
  %
  %   Errors: geomex:crs:unknown (not in the catalogue; near names are suggested),
  %   geomex:crs:method (an EPSG projected CRS whose method geomex does not provide; the method
  %   is named), geomex:crs:ambiguous (a name part matching several CRSs; they are listed).
  %
  %   The catalogue is generated from the EPSG Geodetic Parameter Dataset (see docs/crs.md for
  %   its version and terms of use) and read once per session.
  %
  %   Example:
  %       crs = geomexcrs(27700);
  %       [E, N] = feval(crs.function, -2*pi/180, 52*pi/180, crs.parameters{:}, 1)
  %
  %   See also GEOMEXTRANSFORM, GEOMEXELLIPSOID.
  if nargin ~= 1
    error('geomex:crs:nargin', 'geomexcrs: expected 1 argument (an EPSG code or a name), got %d', nargin);
  end
  if isstruct(which) && isfield(which, 'kind') && isfield(which, 'code')
    crs = which;
    return;
  end
  % The CRSs built lately, newest first, as one struct array of code and CRS: it changes in one
  % assignment, so an interrupt (Ctrl-C) at any statement leaves it as it was or as it is now,
  % never a code beside another code's CRS.
  persistent recent
  if isempty(recent), recent = struct('code', {}, 'crs', {}); end
  code = geomex_epsg_code(which);
  if ~isempty(code)
    k = find([recent.code] == code, 1);
    if ~isempty(k)
      crs = recent(k).crs;
      return;
    end
  end
  c = geomexcatalogue();
  if isempty(code)
    if ~(ischar(which) && isrow(which))
      error('geomex:crs:class', 'geomexcrs: expected an EPSG code (27700, ''EPSG:27700'') or a CRS name');
    end
    code = by_name(c, which);
  end
  k = find(c.projected.code == code, 1);
  if ~isempty(k)
    crs = projected(c, k);
  else
    k = find(c.geographic.code == code, 1);
    if ~isempty(k), crs = geographic(c, k); end
  end
  if ~isempty(k)
    recent = [struct('code', code, 'crs', crs), recent(1:min(end, 63))];
    return;
  end
  k = find(c.other.code == code, 1);
  if ~isempty(k)
    error('geomex:crs:method', 'geomexcrs: EPSG:%d (%s) uses the method "%s", which geomex does not provide', ...
          code, c.other.name{k}, c.other.method{k});
  end
  error('geomex:crs:unknown', ['geomexcrs: EPSG:%d is not in the catalogue (EPSG projected CRSs of the ' ...
        'geomex methods, their geographic CRSs and WGS 84)'], code);
end

function code = by_name(c, name)
  codes = [c.projected.code; c.geographic.code];
  names = [c.projected.name; c.geographic.name];
  k = find(strcmp(names, name));
  if isempty(k)
    k = find(~cellfun('isempty', strfind(lower(names), lower(name))));
  end
  if numel(k) == 1
    code = codes(k);
    return;
  end
  listed = @(k) strjoin(arrayfun(@(j) sprintf('EPSG:%d %s', codes(j), names{j}), k(:)', ...
                                 'UniformOutput', false), '; ');
  if isempty(k)
    near = geomex_near_names(name, names, 5);
    hint = '';
    if ~isempty(near), hint = ['; near names: ' listed(near)]; end
    error('geomex:crs:unknown', 'geomexcrs: no CRS named ''%s'' in the catalogue%s', name, hint);
  end
  more = '';
  if numel(k) > 10, more = sprintf('; and %d more', numel(k) - 10); end
  error('geomex:crs:ambiguous', 'geomexcrs: ''%s'' names %d CRSs: %s%s; give the code', ...
        name, numel(k), listed(k(1:min(10, end))), more);
end

function crs = projected(c, k)
  p = c.projected;
  m = c.methods(c.methodcodes == p.method(k));
  base = find(c.geographic.code == p.base(k), 1);
  g = geographic(c, base);
  n = numel(m.parameternames);
  crs = struct('code', p.code(k), 'name', p.name{k}, 'kind', 'projected', 'method', m.name, ...
               'methodcode', m.code, 'function', m.function, ...
               'parameters', {num2cell(p.parameters(k, 1:n))}, ...
               'parameternames', {m.parameternames}, 'centre', m.centre, 'unit', p.unit{k}, ...
               'unitname', p.unitname{k}, 'metres', p.metres(k), 'axes', {p.axes{k}}, ...
               'base', g.code, 'basename', g.name, 'datum', g.datum, 'datumname', g.datumname, ...
               'ellipsoid', g.ellipsoid, 'primemeridian', g.primemeridian, 'area', area(p, k), ...
               'transformation', default(p, k), 'transformations', g.transformations);
end

function crs = geographic(c, k)
  g = c.geographic;
  crs.code = g.code(k);
  crs.name = g.name{k};
  crs.kind = 'geographic';
  crs.unit = 'degree';
  crs.axes = {'north', 'east'};
  crs.datum = g.datum(k);
  crs.datumname = g.datumname{k};
  crs.ellipsoid = geomexellipsoid(g.ellipsoid(k));
  crs.primemeridian = g.pm(k);
  crs.area = area(g, k);
  crs.transformation = default(g, k);
  t = c.transformation;
  j = find(t.source == crs.code | t.target == crs.code);
  [~, order] = sort(t.accuracy(j));  % stable: codes ascend within an accuracy, unknown last
  crs.transformations = t.code(j(order));
end

function t = default(s, k)
  t = s.transformation(k);
  if isnan(t), t = []; end
end

function a = area(s, k)
  a = struct('name', s.area{k}, 'south', s.south(k), 'north', s.north(k), 'west', s.west(k), 'east', s.east(k));
end

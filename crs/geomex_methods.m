function list = geomex_methods(file)
  % GEOMEX_METHODS  The EPSG methods the CRS layer runs, from methods.txt beside this file.
  %
  %   list = geomex_methods()
  %   list = geomex_methods(file)
  %
  %   A struct array, one element per method in the table's order, with fields code, kind
  %   ('conversion' or 'transformation'), name, function, parameternames, sources and
  %   conversions (1xN cellstr: the function's arguments after its coordinates in call order,
  %   without the direction flag; where each comes from, an EPSG parameter code or 'a' or
  %   'invf'; what it is converted to), centre (the index in parameternames of the longitude
  %   the projection is centred on; [] for a transformation), easting and rotation ('' where
  %   they do not apply). See methods.txt for the meaning of each column. Read by
  %   geomexcatalogue and by tools/epsg/generate. Lines may end in LF or CR LF. A table that
  %   cannot be read, is empty, does not end with a line end (truncated) or is malformed is
  %   refused as geomex:crs:catalogue, naming the file and the fault.
  if nargin < 1
    file = fullfile(fileparts(mfilename('fullpath')), 'methods.txt');
  end
  columns = {'code', 'kind', 'name', 'function', 'centre', 'easting', 'rotation', 'parameters'};
  conversions = {'radian', '-radian', 'unit', 'metre', 'unity', 'ppm', 'number'};
  text = geomex_read_text(file, 'geomex_methods', 'the table of methods');
  lines = strsplit(text, "\n");
  lines = lines(~cellfun('isempty', lines) & ~strncmp(lines, '#', 1));
  if isempty(lines)
    error('geomex:crs:catalogue', 'geomex_methods: the table of methods %s is empty', file);
  end
  if text(end) ~= "\n"
    error('geomex:crs:catalogue', 'geomex_methods: the table of methods %s does not end with a line end (truncated?)', file);
  end
  if ~isequal(strsplit(lines{1}, "\t"), columns)
    error('geomex:crs:catalogue', 'geomex_methods: the table of methods %s does not start with the header %s', ...
          file, strjoin(columns, ' '));
  end
  if numel(lines) < 2
    error('geomex:crs:catalogue', 'geomex_methods: the table of methods %s lists no method', file);
  end
  list = struct('code', {}, 'kind', {}, 'name', {}, 'function', {}, 'parameternames', {}, ...
                   'sources', {}, 'conversions', {}, 'centre', {}, 'easting', {}, 'rotation', {});
  for k = 2:numel(lines)
    f = strsplit(lines{k}, "\t");
    bad = @(what) error('geomex:crs:catalogue', 'geomex_methods: the table of methods %s, line "%s": %s', ...
                        file, lines{k}, what);
    if numel(f) ~= numel(columns), bad(sprintf('%d fields, not %d', numel(f), numel(columns))); end
    f(strcmp(f, '-')) = {''};
    m.code = str2double(f{1});
    if ~(m.code > 0 && m.code == round(m.code)), bad('the code is not an EPSG code'); end
    m.kind = f{2};
    if ~any(strcmp(m.kind, {'conversion', 'transformation'})), bad(['kind ' m.kind]); end
    m.name = f{3};
    m.function = f{4};
    p = regexp(strsplit(f{8}, ' '), '^(\w+)=(\w+)/(-?\w+)$', 'tokens', 'once');
    if any(cellfun('isempty', p)), bad('a parameter is not name=source/conversion'); end
    p = reshape([p{:}], 3, []);
    m.parameternames = p(1, :);
    m.sources = p(2, :);
    m.conversions = p(3, :);
    if ~all(ismember(m.conversions, conversions)), bad('unknown conversion'); end
    m.centre = find(strcmp(m.parameternames, f{5}));
    if strcmp(m.kind, 'conversion') && numel(m.centre) ~= 1, bad('the centre is not one parameter'); end
    m.easting = f{6};
    if ~any(strcmp(m.easting, {'', 'east', 'west'})), bad(['easting ' m.easting]); end
    m.rotation = f{7};
    if ~any(strcmp(m.rotation, {'', 'position vector', 'coordinate frame'})), bad(['rotation ' m.rotation]); end
    list(end + 1) = m;
  end
  if numel(unique([list.code])) ~= numel(list)
    error('geomex:crs:catalogue', 'geomex_methods: the table of methods %s lists a method twice', file);
  end
end

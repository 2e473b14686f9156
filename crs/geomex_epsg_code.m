function code = geomex_epsg_code(which)
  % GEOMEX_EPSG_CODE  The EPSG code a user gave (27700, '27700' or 'EPSG:27700'), or [] for a
  %   name. Used by the CRS layer (geomexcrs, geomexellipsoid).
  code = [];
  if isnumeric(which) && isscalar(which) && isreal(which) && which == fix(which) && which > 0
    code = double(which);
  elseif ischar(which) && isrow(which)
    t = regexp(which, '^\s*(?:[Ee][Pp][Ss][Gg]\s*:\s*)?(\d+)\s*$', 'tokens', 'once');
    if ~isempty(t), code = str2double(t{1}); end
  end
end

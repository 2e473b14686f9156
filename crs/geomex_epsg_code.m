function [code, name] = geomex_epsg_code(which, caller, prefix, argument)
  % GEOMEX_EPSG_CODE  The EPSG code (27700, '27700' or 'EPSG:27700') or the name a user gave, as
  %   argument 1 (ARGUMENT) of CALLER, checked: code is the code as a double ([] for a name), name
  %   the name ('' for a code). Used by the CRS layer (geomexcrs, geomexellipsoid). Refused, with
  %   identifiers PREFIX:<reason> ('geomex:crs:code', ...):
  %     code     a number that is not one EPSG code: not a scalar, complex, NaN, Inf, not a whole
  %              number, not positive
  %     length   text longer than 256 characters (bytes), before any search
  %     text     text that is not well-formed UTF-8
  %     class    anything else (a cell array, a logical, a matrix or empty text, ...)
  limit = 256;
  code = []; name = '';
  what = sprintf('%s: argument 1 (%s)', caller, argument);
  if isnumeric(which)
    if ~isscalar(which)
      error([prefix ':code'], '%s has %d elements, expected one EPSG code', what, numel(which));
    end
    if ~isreal(which)
      error([prefix ':code'], '%s is complex, expected an EPSG code (a positive whole number)', what);
    end
    code = double(full(which));
    if ~(isfinite(code) && code == fix(code) && code > 0)
      error([prefix ':code'], '%s is %g, not an EPSG code (a positive whole number)', what, code);
    end
  elseif ischar(which) && isrow(which)
    if numel(which) > limit
      error([prefix ':length'], '%s has %d characters, more than the %d a name or code can have', ...
            what, numel(which), limit);
    end
    if ~all(geomex_utf8(which))
      error([prefix ':text'], '%s, %s, is not well-formed UTF-8 text', what, geomex_echo(which));
    end
    t = regexp(which, '^\s*(?:[Ee][Pp][Ss][Gg]\s*:\s*)?(\d+)\s*$', 'tokens', 'once');
    if isempty(t)
      name = which;
    else
      code = str2double(t{1});
    end
  else
    if ischar(which) && isempty(which), is = 'empty text'; else is = geomex_class_name(which); end
    if ischar(which) && ~isempty(which), is = 'a char matrix, not a row'; end
    error([prefix ':class'], '%s is %s, expected an EPSG code (27700, ''EPSG:27700'') or a name', what, is);
  end
end

function s = geomex_class_name(v)
  % GEOMEX_CLASS_NAME  What V is, for the CRS layer's messages, in the words the modules use: "a
  %   sparse matrix", "a cell array", "a struct", "a char array", "a logical array", "a function
  %   handle", "complex", or its class ("single", "int32", ...).
  if issparse(v), s = 'a sparse matrix';
  elseif iscell(v), s = 'a cell array';
  elseif isstruct(v), s = 'a struct';
  elseif ischar(v), s = 'a char array';
  elseif islogical(v), s = 'a logical array';
  elseif isa(v, 'function_handle'), s = 'a function handle';
  elseif isnumeric(v) && ~isreal(v), s = 'complex';
  else s = class(v);
  end
end

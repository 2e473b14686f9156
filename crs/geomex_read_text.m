function text = geomex_read_text(file, caller, what)
  % GEOMEX_READ_TEXT  The text of FILE (WHAT it is, for the message: 'the catalogue', 'the table
  %   of methods') as one char row with LF line ends: a CR LF pair (a checkout with Windows line
  %   endings) becomes LF. A file that cannot be opened or read is refused as
  %   geomex:crs:catalogue, naming it and the system's reason. For the CRS layer's readers.
  [f, reason] = fopen(file, 'r');
  if f < 0
    error('geomex:crs:catalogue', '%s: %s %s cannot be opened: %s', caller, what, file, reason);
  end
  cleanup = onCleanup(@() fclose(f));
  [text, count] = fread(f, Inf, '*char');
  if ferror(f)
    error('geomex:crs:catalogue', '%s: %s %s cannot be read: %s', caller, what, file, ferror(f));
  end
  text = text(1:count)';
  text = strrep(text, sprintf('\r\n'), sprintf('\n'));
end

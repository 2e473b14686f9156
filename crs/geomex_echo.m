function s = geomex_echo(text)
  % GEOMEX_ECHO  TEXT as the CRS layer's messages show what a user gave: in single quotes, with
  %   every control character (C0, DEL and the C1 controls U+0080 to U+009F) and every byte that
  %   is not part of well-formed UTF-8 written as an escape (\n, \r, \t, \x1b; \u0085 for a C1
  %   control), a backslash as \\, and cut after 60 bytes ("...', 4000 characters"), so that a
  %   message never moves the cursor, clears the terminal or runs on for pages.
  limit = 60;
  text = text(:)';
  total = numel(text);
  b = double(text);
  cut = total;
  if total > limit
    cut = limit;
    while cut > 0 && b(cut + 1) >= 128 && b(cut + 1) <= 191, cut = cut - 1; end  % a whole character
  end
  b = b(1:cut);
  well = geomex_utf8(text(1:cut));
  parts = repmat({''}, 1, cut);
  named = containers.Map({9, 10, 13}, {'\t', '\n', '\r'});
  i = 1;
  while i <= cut
    c = b(i);
    if ~well(i)
      parts{i} = sprintf('\\x%02x', c);
    elseif c < 32 || c == 127
      if isKey(named, c), parts{i} = named(c); else parts{i} = sprintf('\\x%02x', c); end
    elseif c == 194 && i < cut && b(i + 1) >= 128 && b(i + 1) <= 159
      parts{i} = sprintf('\\u%04x', b(i + 1));
      i = i + 1;
    elseif c == 92
      parts{i} = '\\';
    else
      parts{i} = char(c);
    end
    i = i + 1;
  end
  s = ['''' parts{:} ''''];
  if cut < total
    s = sprintf('%s...'', %d characters', s(1:end - 1), total);
  end
end

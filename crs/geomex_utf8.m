function ok = geomex_utf8(text)
  % GEOMEX_UTF8  Which bytes of TEXT (a char array, one byte per element as Octave keeps text) are
  %   part of well-formed UTF-8: true for each byte of a whole sequence (ASCII, or a lead byte
  %   with its continuation bytes, no overlong form, no surrogate, nothing beyond U+10FFFF), false
  %   for every other byte. A character above 255 (MATLAB's UTF-16 text) counts as well-formed.
  %   For the CRS layer's checks of the names it is given and for the messages that echo them.
  b = double(text(:)');
  ok = b < 128 | b > 255;
  i = find(~ok, 1);
  n = numel(b);
  while ~isempty(i) && i <= n
    c = b(i);
    len = 0;
    if c >= 194 && c <= 223
      len = 2; lo = 128; hi = 191;
    elseif c >= 224 && c <= 239
      len = 3; lo = 128 + 32 * (c == 224); hi = 191 - 32 * (c == 237);
    elseif c >= 240 && c <= 244
      len = 4; lo = 128 + 16 * (c == 240); hi = 191 - 48 * (c == 244);
    end
    if len > 0 && i + len - 1 <= n && b(i + 1) >= lo && b(i + 1) <= hi ...
       && all(b(i + 2:i + len - 1) >= 128 & b(i + 2:i + len - 1) <= 191)
      ok(i:i + len - 1) = true;
      i = i + len;
    else
      i = i + 1;
    end
    next = find(~ok(i:end), 1);
    i = i + next - 1;
  end
  ok = reshape(ok, size(text));
end

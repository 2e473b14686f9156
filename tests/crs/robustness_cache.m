function robustness_cache(line)
  % For robustness_test's interrupted lookups, in a session of their own: robustness_cache(0)
  % takes the reference CRSs before any interrupt; robustness_cache(L), after the lookup stopped
  % (or not, as the global stopped says) at line L of geomexcrs.m, looks every reference code up
  % twice (the second time from the cache) and prints "checked after line L, stopped S", or
  % "WRONG after line L: ..." naming each code whose lookup fails or gives another CRS.
  persistent reference
  global stopped
  codes = [27700 4326 2154 25831 31300 4277 23031 2056];
  if line == 0
    reference = arrayfun(@geomexcrs, codes, 'UniformOutput', false);
    return;
  end
  wrong = {};
  for pass = 1:2
    for k = 1:numel(codes)
      try
        got = geomexcrs(codes(k));
      catch err
        wrong{end + 1} = sprintf('EPSG:%d failed: %s', codes(k), err.message);
        continue;
      end
      if ~isequaln(got, reference{k})
        wrong{end + 1} = sprintf('EPSG:%d gave EPSG:%d', codes(k), got.code);
      end
    end
  end
  if isempty(wrong)
    printf('checked after line %d, stopped %d\n', line, stopped);
  else
    printf('WRONG after line %d (stopped %d): %s\n', line, stopped, strjoin(wrong, ', '));
  end
end

function k = geomex_near_names(query, names, count)
  % GEOMEX_NEAR_NAMES  Indices of up to COUNT names in NAMES nearest to QUERY, best first: by the
  %   number of QUERY's letter triples (within its words of two or more letters, case ignored)
  %   that each name holds.
  %   For the suggestions in the CRS layer's errors.
  words = regexp(lower(query), '[a-z0-9]{2,}', 'match');
  lower_names = lower(names);
  score = zeros(numel(names), 1);
  for w = words
    word = w{1};
    if numel(word) < 3
      grams = {word};
    else
      grams = arrayfun(@(i) word(i:i+2), 1:numel(word) - 2, 'UniformOutput', false);
    end
    for g = grams
      score = score + ~cellfun('isempty', strfind(lower_names, g{1}));
    end
  end
  [s, order] = sort(score, 'descend');
  k = order(s > 0 & s >= s(1) / 2);
  k = k(1:min(count, end));
end

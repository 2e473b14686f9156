function k = geomex_near_names(query, names, count)
  % GEOMEX_NEAR_NAMES  Indices of up to COUNT names in NAMES nearest to QUERY, best first: by the
  %   number of QUERY's letter triples (within its words of two or more letters or digits, a word
  %   of two letters as itself; case ignored) that each name holds, counting a triple as often as
  %   QUERY has it; names holding at least half the best score.
  %   For the suggestions in the CRS layer's errors. Linear in the lengths of QUERY and NAMES: the
  %   triples of every name are found in one pass and matched against QUERY's by sorting, so a
  %   long QUERY costs no more than a short one (the layer also refuses names of more than 256
  %   characters before searching).
  names = names(:);
  % Each byte as a digit: 1..36 for 0-9 and a-z (A-Z as a-z), 0 for any other byte.
  digit = zeros(1, 256);
  digit(double('0':'9') + 1) = 1:10;
  digit(double('a':'z') + 1) = 11:36;
  digit(double('A':'Z') + 1) = 11:36;
  [qgrams, ~] = grams(digit(min(double(query(:)'), 255) + 1), false);
  k = zeros(0, 1);
  if isempty(qgrams), return; end
  [wanted, ~, j] = unique(qgrams);
  weight = accumarray(j(:), 1);
  % Every name's triples (and pairs, for a query word of two letters), with the name they are in:
  % the names joined with a separator that is no letter.
  lengths = cellfun('length', names);
  joined = [names'; repmat({char(0)}, 1, numel(names))];
  bytes = double([joined{:}]);
  owner = repelem((1:numel(names))', lengths + 1)';
  [ngrams, at] = grams(digit(min(bytes, 255) + 1), true);
  [found, where] = ismember(ngrams, wanted);
  % A name counts each of the query's grams once, however often it holds it.
  pairs = unique([owner(at(found))', where(found)'], 'rows');
  score = accumarray(pairs(:, 1), weight(pairs(:, 2)), [numel(names), 1]);
  [s, order] = sort(score, 'descend');
  k = order(s > 0 & s >= s(1) / 2);
  k = k(1:min(count, end));
end

function [codes, at] = grams(d, every)
  % The letter triples of digit string D as numbers (37^2 d1 + 37 d2 + d3) and where they start.
  % For a query (EVERY false): the triples within each run of letters, and a run of exactly two
  % letters as its pair (37 d1 + d2, below every triple). For names (EVERY true): every triple and
  % every pair within runs of letters.
  n = numel(d);
  codes = zeros(1, 0); at = zeros(1, 0);
  if n < 2, return; end
  letter = d > 0;
  i3 = find(letter(1:n - 2) & letter(2:n - 1) & letter(3:n));
  c3 = d(i3) * 1369 + d(i3 + 1) * 37 + d(i3 + 2);
  pair = letter(1:n - 1) & letter(2:n);
  if ~every
    % A pair that is a whole run: no letter before or after it.
    before = [false, letter(1:n - 2)];
    after = [letter(3:n), false];
    pair = pair & ~before(1:n - 1) & ~after(1:n - 1);
  end
  i2 = find(pair);
  c2 = d(i2) * 37 + d(i2 + 1);
  codes = [c3, c2];
  at = [i3, i2];
end

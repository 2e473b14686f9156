function binding_agreement(first, second)
  % The oct-files (folder FIRST) and the MEX files (folder SECOND) give the same bits on random
  % points with NaN, +-0 and +-Inf among them, over several blocks of the oct-file's path and
  % for every number of results asked for, and refuse the same bad calls with the same
  % identifiers and messages.
  a = collect(first, '.oct');
  b = collect(second, '.mex');
  assert(numel(a.results), numel(b.results));
  for k = 1:numel(a.results)
    if ! isequal(typecast(a.results{k}(:), 'uint64'), typecast(b.results{k}(:), 'uint64'))
      error('binding_agreement:bits', '%s: the two bindings differ in the bits of result set %d', ...
            a.labels{k}, k);
    end
  end
  assert(numel(a.refusals), numel(b.refusals));
  for k = 1:numel(a.refusals)
    if ! isequal(a.refusals{k}, b.refusals{k})
      error('binding_agreement:refusal', 'refusal %d: %s "%s" against %s "%s"', k, ...
            a.refusals{k}{:}, b.refusals{k}{:});
    end
    assert(strncmp(a.refusals{k}{1}, 'geomex:', 7), a.refusals{k}{1});
  end
  printf('%d result sets and %d refusals agree\n', numel(a.results), numel(a.refusals));
end

function r = collect(folder, extension)
  cases = binding_cases();
  addpath(folder);
  cleanup = onCleanup(@() rmpath(folder));
  for k = 1:rows(cases)
    clear(cases{k, 1});
  end
  r.results = {}; r.labels = {}; r.refusals = {};
  % Three blocks of 2^16 and a tail; the special values at both ends and at a block boundary.
  n = 2 * 2^16 + 1234;
  specials = [NaN; 0; -0; Inf; -Inf; 1e300; -1e-310; NaN];
  at = [1:8, 2^16 - 3 + (1:8), n - 7:n];
  for k = 1:rows(cases)
    [name, A, K, params, has_dir, range] = cases{k, :};
    [~, ~, ext] = fileparts(which(name));
    assert(ext, extension);
    f = str2func(name);
    rand('seed', k);
    in = cell(1, A);
    for j = 1:A
      x = range{1}(j) + (rand(n, 1) - 0.5) * range{2}(j);
      x(at) = specials(mod(j + (0:numel(at) - 1), numel(specials)) + 1);
      in{j} = x;
    end
    directions = {{}};
    if has_dir
      directions = {{1}, {0}};
    end
    for dir = directions
      args = [in, params, dir{1}];
      out = cell(1, K);
      [out{:}] = f(args{:});
      if has_dir && dir{1}{1} == 1
        in_inverse = out;  % the inverse runs on the forward's grid coordinates
      end
      if has_dir && dir{1}{1} == 0
        args = [in_inverse, params, dir{1}];
        [out{:}] = f(args{:});
      end
      for m = 1:K
        r.results{end + 1} = out{m};
        r.labels{end + 1} = sprintf('%s, result %d of %d', name, m, K);
      end
      % Fewer results asked for: the same first results.
      for asked = 1:K - 1
        part = cell(1, asked);
        [part{:}] = f(args{:});
        for m = 1:asked
          r.results{end + 1} = part{m};
          r.labels{end + 1} = sprintf('%s, result %d of %d', name, m, asked);
        end
      end
      % A matrix shape, a complex argument (its real part), a scalar given as a matrix.
      shaped = args;
      shaped{1} = reshape(args{1}(1:600), 20, 30) + 1i;
      shaped{A + 1} = [args{A + 1}, 7; 8, 9];
      [out{:}] = f(shaped{:});
      r.results = [r.results, out];
      r.labels = [r.labels, repmat({[name ', shaped']}, 1, K)];
    end
    r.refusals = [r.refusals, refusals(f, A, K, [params, repmat({1}, 1, has_dir)])];
  end
end

function list = refusals(f, A, K, params)
  % Identifier and message of each bad call of one function.
  good = [repmat({[1 2 3]}, 1, A), params];
  P = numel(good);
  calls = {};
  calls{end + 1} = {good{1:P - 1}};
  calls{end + 1} = {};
  for j = 2:A
    c = good; c{j} = [1 2]; calls{end + 1} = c;
  end
  for j = A + 1:P
    c = good; c{j} = zeros(1, 0); calls{end + 1} = c;
  end
  bad = {single(1), int32(1), true, 'a', {1}, struct('x', 1), sparse(1), @sin, uint8(1)};
  for j = [1 A P]
    for b = bad
      c = good; c{j} = b{1}; calls{end + 1} = c;
    end
  end
  c = good; c{1} = zeros(0, 2^31); calls{end + 1} = c;
  c = good; c{P} = zeros(2^31, 0); calls{end + 1} = c;
  c = good; c{1} = ones(2, 2, 2); calls{end + 1} = c;
  c = good; c{1} = single([1 2 3]); c{2} = [1 2]; calls{end + 1} = c;  % the class first
  list = {};
  for k = 1:numel(calls)
    list{end + 1} = refused(@() f(calls{k}{:}));
  end
  list{end + 1} = refused(@() too_many(f, K + 1, good));
end

function r = refused(g)
  try
    g();
  catch err
    r = {err.identifier, err.message};
    return;
  end
  r = {'', 'the call succeeded'};
end

function too_many(f, K, args)
  out = cell(1, K);
  [out{:}] = f(args{:});
end

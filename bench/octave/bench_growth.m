function bench_growth(largest)
  % Cost growth: ns per point of every function and direction at 10^3, 10^4, ... points, up to
  % LARGEST (default 10^8; each size's inputs and results must fit in memory: 10^8 points of a
  % three-argument function take 4.8 GB). Best of several calls per size (one at 10^8); printed
  % as a Markdown table.
  if nargin < 1, largest = 1e8; end
  sizes = 10 .^ (3:round(log10(largest)));
  % Every registered function: binding_cases (tests/octave/) over the build's registry, which
  % must be on the path (build/registry, as scripts/bench and the Octave tests put it).
  addpath(fullfile(fileparts(mfilename('fullpath')), '..', '..', 'tests', 'octave'));
  cases = binding_cases();
  printf('| call |%s\n', sprintf(' 10^%d |', log10(sizes)));
  printf('|---|%s\n', repmat('---|', 1, numel(sizes)));
  for k = 1:rows(cases)
    [name, A, K, params, has_dir, range] = cases{k, :};
    f = str2func(name);
    directions = {{}};
    if has_dir, directions = {{1}, {0}}; end
    for dir = directions
      label = name;
      if has_dir, label = sprintf('%s %s', name, {'inverse', 'forward'}{dir{1}{1} + 1}); end
      printf('| `%s` |', label);
      for n = sizes
        rand('seed', k);
        in = cell(1, A);
        for j = 1:A
          in{j} = range{1}(j) + (rand(n, 1) - 0.5) * range{2}(j);
        end
        if has_dir && dir{1}{1} == 0
          forward = cell(1, K);
          [forward{:}] = f(in{:}, params{:}, 1);
          in = forward;
          clear forward;
        end
        args = [in, params, dir{1}];
        clear in;
        % Enough calls per timing that a small size is not lost in the clock's resolution.
        calls = max(1, round(1e6 / n));
        repeats = max(1, min(7, round(3e8 / n / 1e2)));
        ns = time_call(@() calls_of(f, K, args, calls), n * calls, repeats);
        printf(' %.2f |', ns);
        clear args;
      end
      printf('\n');
    end
  end
end

function calls_of(f, K, args, calls)
  out = cell(1, K);
  for c = 1:calls
    [out{:}] = f(args{:});
  end
end

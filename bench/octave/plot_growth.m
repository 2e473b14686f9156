function plot_growth(table_file, png_file)
  % The cost-growth plot of docs/performance.md: reads the Markdown table bench_growth printed
  % (TABLE_FILE) and draws ns per point against points, one line per call, into PNG_FILE.
  lines = strsplit(fileread(table_file), "\n");
  rows = lines(strncmp(lines, '| `', 3));
  header = lines{find(strncmp(lines, '| call', 6), 1)};
  sizes = 10 .^ cellfun(@str2double, regexp(header, '10\^(\d+)', 'tokens'));
  graphics_toolkit('gnuplot');  % headless, as the demo draws its pictures
  fig = figure('visible', 'off', 'paperunits', 'inches', 'paperposition', [0 0 12 7]);
  styles = {'-o', '-s', '-^', '-d', '-v', '-x', '-+'};
  hold on;
  names = {};
  for k = 1:numel(rows)
    cells = strtrim(strsplit(rows{k}, '|'));
    names{end + 1} = strrep(cells{2}, '`', '');
    ns = cellfun(@str2double, cells(3:2 + numel(sizes)));
    semilogx(sizes, ns, styles{mod(k - 1, numel(styles)) + 1});
  end
  set(gca, 'xscale', 'log');
  xlabel('points per call'); ylabel('ns per point (whole Octave call)');
  title('geomex in Octave: cost per point against call size');
  legend(names, 'location', 'eastoutside');
  grid on;
  print(fig, '-dpngcairo', png_file);
end

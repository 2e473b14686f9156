function geodtocart_test()
  % geodtocart in Octave: shapes, the published example, every refused call, nargout.
  a = 6378137; e2 = 0.0066943799901413165;

  % The published example, to the millimetre.
  [X, Y, Z] = geodtocart(0.9391511015599006, 0.037167659085845246, 73, a, e2);
  assert(abs([X, Y, Z] - [3771793.968, 140253.342, 5124304.349]) < 5e-4);

  % Shapes: results take lat's shape; the others pair in column order.
  lat = reshape(linspace(-1.5, 1.5, 6), 2, 3); lon = linspace(-3, 3, 6); h = (1:6)' * 100;
  [X, Y, Z] = geodtocart(lat, lon, h, a, e2);
  assert(size(X), [2 3]); assert(size(Y), [2 3]); assert(size(Z), [2 3]);
  N = a ./ sqrt(1 - e2 * sin(lat(:)').^2);
  assert(X(:)', (N + h') .* cos(lat(:)') .* cos(lon), 1e-6);
  assert(Z(:)', (N * (1 - e2) + h') .* sin(lat(:)'), 1e-6);
  for shape = {[0 0], [0 3], [3 0]}
    [X, Y, Z] = geodtocart(zeros(shape{1}), [], [], a, e2);
    assert(size(X), shape{1}); assert(size(Y), shape{1}); assert(size(Z), shape{1});
  end
  X = geodtocart(ones(1, 1000), zeros(1000, 1), zeros(10, 100), 1, 0);
  assert(size(X), [1 1000]);
  % Longer coordinate arguments are read up to n; a scalar given as a matrix gives its first element.
  assert(geodtocart(0, [0 1 2], [0; 5], [2 3; 4 5], [0 0.5]), 2);

  % nargout 0, 1 and 3: the first result becomes ans.
  geodtocart(0, pi/2, 0, 2, 0);
  assert(ans, 2 * cos(pi/2));
  X = geodtocart(0, 0, 1, 2, 0);
  assert(X, 3);
  [~, Y] = geodtocart(0, pi/2, 0, 2, 0);
  assert(Y, 2);

  % A complex argument contributes its real part; inputs are never modified.
  assert(geodtocart(0.5 + 2i, 0, 0, 1, 0), cos(0.5), 1e-15);
  lat = [0.1 0.2]; kept = lat;
  geodtocart(lat, [0 0], [0 0], a, e2);
  assert(lat, kept);

  % NaN and Inf pass through the formulas.
  [X, Y, Z] = geodtocart([NaN 0.5], [0 NaN], [0 0], a, e2);
  assert(isnan([X(1) Y(1) Z(1) X(2) Y(2)]));
  assert(isfinite(Z(2)));

  % Refused calls: identifier and message, and the session goes on.
  id = @(r) ['geomex:geodtocart:' r];
  expect_error(@() geodtocart(1, 2, 3, 4), id('nargin'), ...
               'geodtocart: expected 5 arguments (lat, lon, h, a, e2), got 4');
  expect_error(@() geodtocart(), id('nargin'), ...
               'geodtocart: expected 5 arguments (lat, lon, h, a, e2), got 0');
  expect_error(@() nargout_four(), id('nargout'), 'geodtocart: returns at most 3 results, 4 were requested');
  expect_error(@() geodtocart(ones(2, 3), 1:3, 1:6, a, e2), id('short'), ...
               'geodtocart: argument 2 (lon) has 3 elements, expected at least 6');
  expect_error(@() geodtocart(ones(2, 3), 1:6, [], a, e2), id('short'), ...
               'geodtocart: argument 3 (h) has 0 elements, expected at least 6');
  expect_error(@() geodtocart(1, 2, 3, [], e2), id('empty'), ...
               'geodtocart: argument 4 (a) is empty, expected a scalar');
  expect_error(@() geodtocart([], [], [], a, zeros(1, 0)), id('empty'), ...
               'geodtocart: argument 5 (e2) is empty, expected a scalar');
  bad = {single(1), 'single'; int32(1), 'int32'; true, 'a logical array'; 'a', 'a char array'; ...
         {1}, 'a cell array'; struct('x', 1), 'a struct'; sparse(1), 'a sparse matrix'; ...
         @sin, 'a function handle'; uint8(1), 'uint8'};
  for k = 1:rows(bad)
    for j = [1 2 5]
      args = {0, 0, 0, a, e2};
      args{j} = bad{k, 1};
      names = {'lat', 'lon', 'h', 'a', 'e2'};
      expect_error(@() geodtocart(args{:}), id('class'), ...
                   sprintf('geodtocart: argument %d (%s) must be a full double matrix, not %s', j, names{j}, bad{k, 2}));
    end
  end
  expect_error(@() geodtocart(zeros(0, 2^31), [], [], a, e2), id('toolarge'), ...
               'geodtocart: argument 1 (lat) is 0x2147483648, more than 2147483647 rows, columns or elements');
  expect_error(@() geodtocart(1, 2, 3, zeros(2^31, 0), e2), id('toolarge'), ...
               'geodtocart: argument 4 (a) is 2147483648x0, more than 2147483647 rows, columns or elements');
  expect_error(@() geodtocart(ones(2, 2, 2), 1:8, 1:8, a, e2), id('ndims'), ...
               'geodtocart: argument 1 (lat) has more than two dimensions');
  % After all of that the session still works.
  assert(geodtocart(0, 0, 0, 1, 0), 1);
end

function nargout_four()
  [a, b, c, d] = geodtocart(0, 0, 0, 1, 0);
end

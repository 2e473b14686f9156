function carttogeod_test()
  % carttogeod in Octave: the published example, shapes, the round trip with geodtocart, the
  % axis and the centre, a refused call, nargout.
  a = 6378137; e2 = 0.0066943799901413165; b = a * sqrt(1 - e2);

  % The published example: coordinates printed to the mm, so angles to about 1e-10 rad.
  [lat, lon, h] = carttogeod(3771793.968, 140253.342, 5124304.349, a, e2);
  assert(abs([lat, lon] - [0.9391511015599006, 0.037167659085845246]) < 5e-10);
  assert(abs(h - 73) < 5e-4);

  % Shapes: results take X's shape; the others pair in column order.
  lat0 = reshape(linspace(-1.5, 1.5, 6), 2, 3); lon0 = linspace(-3, 3, 6); h0 = [-5000; 0; 10; 1e5; 1e6; 1e7];
  [X, Y, Z] = geodtocart(lat0, lon0, h0, a, e2);
  [lat, lon, h] = carttogeod(X, Y(:)', Z(:), a, e2);
  assert(size(lat), [2 3]); assert(size(lon), [2 3]); assert(size(h), [2 3]);
  assert(lat(:), lat0(:), 1e-11);
  assert(lon(:)', lon0, 1e-12);
  assert(h(:), h0, 1e-4);
  for shape = {[0 0], [0 3], [3 0]}
    [lat, lon, h] = carttogeod(zeros(shape{1}), [], [], a, e2);
    assert(size(lat), shape{1}); assert(size(lon), shape{1}); assert(size(h), shape{1});
  end

  % The polar axis: +-pi/2 by the sign of Z, height |Z| - b; the centre gives -b.
  [lat, lon, h] = carttogeod([0 0 0], [0 0 0], [b + 100, -2e7, 0], a, e2);
  assert(lat, [pi/2, -pi/2, pi/2]);
  assert(h, [100, 2e7 - b, -b], 1e-8);
  assert(lon, [0 0 0]);
  % Near the centre, where the iteration does not settle, the closed form answers: its latitude
  % and height lead geodtocart back to the point.
  P = [1000 0 0; 2e4 -1e4 5e3; 3e4 0 -3e4];
  [lat, lon, h] = carttogeod(P(:, 1), P(:, 2), P(:, 3), a, e2);
  [X, Y, Z] = geodtocart(lat, lon, h, a, e2);
  assert([X Y Z], P, 1e-6);

  % NaN makes latitude and height NaN.
  [lat, lon, h] = carttogeod([NaN 1e6], [0 1e6], [0 NaN], a, e2);
  assert(isnan([lat h lon(1)]));
  assert(lon(2), pi/4, 1e-15);

  % nargout 0, 1 and 3.
  carttogeod(a, 0, 0, a, e2);
  assert(ans, 0);
  lat = carttogeod(0, 0, 5, a, e2);
  assert(lat, pi/2);
  [~, lon] = carttogeod(0, 2, 0, 1, 0);
  assert(lon, pi/2);

  % A refused call names the arguments.
  expect_error(@() carttogeod(1, 2, 3, 4), 'geomex:carttogeod:nargin', ...
               'carttogeod: expected 5 arguments (X, Y, Z, a, e2), got 4');
  expect_error(@() carttogeod(ones(2, 3), 1:3, 1:6, a, e2), 'geomex:carttogeod:short', ...
               'carttogeod: argument 2 (Y) has 3 elements, expected at least 6');
end

function crs_meridian_test()
  % Prime meridians through a datum change, against PROJ (tests/crs/proj_oracle.cpp). The
  % catalogue has no transformation of a CRS whose prime meridian is not Greenwich: EPSG joins
  % those only to their Greenwich twins, by longitude rotations (a method the layer does not
  % run). So the layer runs here over a copy of crs/ whose catalogue has two rows of its own:
  % MGI (Ferro), EPSG:4805, to WGS 84 by the parameters of EPSG:1618 (MGI to WGS 84 (3)), and
  % Bern 1898 (Bern), EPSG:4801, by those of EPSG:1753 (CH1903 to WGS 84 (1)). PROJ's
  % counterpart of each is EPSG's longitude rotation (EPSG:3895 Ferro, 17 40' W; EPSG:1765
  % Bern, 7 26' 22.5" E) chained with that transformation, in 3D. Both directions, both ends
  % off Greenwich, and a projected CRS on MGI (Ferro) at either end; 1 mm on the ground and in
  % height.
  d = pi / 180;
  here = fileparts(which('geomextransform'));
  copy = tempname();
  mkdir(copy);
  cleanup = onCleanup(@() remove(copy));
  for f = dir(fullfile(here, '*.m'))'
    copyfile(fullfile(here, f.name), copy);
  end
  copyfile(fullfile(here, 'methods.txt'), copy);
  text = fileread(fullfile(here, 'epsg.txt'));
  rows_of = {1618, 4805, 'MGI (Ferro) to WGS 84 (test)'
             1753, 4801, 'Bern 1898 (Bern) to WGS 84 (test)'};
  added = '';
  for i = 1:rows(rows_of)
    [code, source, name] = rows_of{i, :};
    row = regexp(text, sprintf('(?<=\\n)%d\\t[^\\n]*', code), 'match', 'once');
    fields = strsplit(row, "\t", "CollapseDelimiters", false);
    fields(1:3) = {sprintf('%d', 900000 + code), name, sprintf('%d', source)};
    added = [added, strjoin(fields, "\t"), "\n"];
  end
  at = strfind(text, "\n@other");
  assert(numel(at) == 1, 'epsg.txt: no @other section after the transformations');
  f = fopen(fullfile(copy, 'epsg.txt'), 'w');
  fputs(f, [text(1:at), added, text(at + 1:end)]);
  fclose(f);
  addpath(copy);
  assert(strcmp(fileparts(which('geomextransform')), copy));
  state = warning('off', 'geomex:transform:area');
  restore = onCleanup(@() warning(state));
  assert(geomexcrs(4805).primemeridian, -(17 + 40 / 60) * d, 1e-15);
  assert(geomexcrs(31251).primemeridian, geomexcrs(4805).primemeridian);

  % From, to, the codes named, the points (latitude, longitude from the CRS's own prime meridian,
  % height; or grid coordinates and height), and PROJ's chain.
  austria = [47.5, 14 + 17 + 40 / 60, 200; 48.2, 16.4 + 17 + 40 / 60, -30];
  switzerland = [46.9, 7.5 - 7.439583333333333, 500; 47.4, 9.6 - 7.439583333333333, 0];
  wgs84 = [47.5 14 200; 46.9 7.5 500];
  grid = [5260000 -150000 300; 5300000 -20000 0];  % Austria GK West Zone, northing first
  cases = {
    4805, 4326, 901618, austria, {'op3d EPSG:3895', 'fwd'; 'op3d EPSG:1618', 'fwd'}
    4326, 4805, 901618, wgs84, {'op3d EPSG:1618', 'inv'; 'op3d EPSG:3895', 'inv'}
    4805, 4801, [901618 901753], austria, ...
      {'op3d EPSG:3895', 'fwd'; 'op3d EPSG:1618', 'fwd'; 'op3d EPSG:1753', 'inv'; 'op3d EPSG:1765', 'inv'}
    4801, 4805, [901618 901753], switzerland, ...
      {'op3d EPSG:1765', 'fwd'; 'op3d EPSG:1753', 'fwd'; 'op3d EPSG:1618', 'inv'; 'op3d EPSG:3895', 'inv'}
    4326, 31251, 901618, wgs84, ...
      {'op3d EPSG:1618', 'inv'; 'op3d EPSG:3895', 'inv'; 'crs EPSG:4805 EPSG:31251', 'fwd'}
    31251, 4326, 901618, grid, ...
      {'crs EPSG:31251 EPSG:4805', 'fwd'; 'op3d EPSG:3895', 'fwd'; 'op3d EPSG:1618', 'fwd'}};
  r = proj_chains(struct('points', cases(:, 4), 'steps', cases(:, 5)));
  for i = 1:rows(cases)
    [from, to, codes, p] = cases{i, 1:4};
    [x, y, z] = geomextransform(from, to, p(:, 1), p(:, 2), p(:, 3), 'Transformation', codes);
    q = r{i};
    if strcmp(geomexcrs(to).kind, 'projected')
      e = max(max(abs([x y z] - q)));
    else
      e = max(max([[abs(x - q(:, 1)), abs(y - q(:, 2)) .* cos(q(:, 1) * d)] * 111320, abs(z - q(:, 3))]));
    end
    assert(e <= 1e-3, 'EPSG:%d to EPSG:%d: %.3g m from PROJ (%s against %s)', from, to, e, ...
           mat2str([x y z], 12), mat2str(q, 12));
  end
end

function remove(copy)
  % The copy off the path, its functions (and the catalogue they keep) forgotten, its folder gone.
  rmpath(copy);
  clear geomexcatalogue geomexcrs geomextransform geomexellipsoid geomex_methods;
  confirm_recursive_rmdir(false, 'local');
  rmdir(copy, 's');
end

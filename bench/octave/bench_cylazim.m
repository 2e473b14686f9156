% Octave calls of the cylindrical and azimuthal projection modules on 10^6 points, both
% directions, against plain vectorised Octave code of the same formulas.
n = 1e6; d = pi/180;
rand('seed', 1);

function [E, N] = plain_tm_forward(lon, lat, a, invf, k0, fe, fn, lat0, lon0)
  f = 1/invf; e2 = 2*f - f^2; e4 = e2^2; e6 = e2^3; ep2 = e2/(1 - e2);
  c0 = 1 - e2/4 - 3*e4/64 - 5*e6/256; c2 = 3*e2/8 + 3*e4/32 + 45*e6/1024;
  c4 = 15*e4/256 + 45*e6/1024; c6 = 35*e6/3072;
  M = @(p) a * (c0*p - c2*sin(2*p) + c4*sin(4*p) - c6*sin(6*p));
  s = sin(lat); c = cos(lat); t = tan(lat);
  T = t.^2; C = e2*c.^2/(1 - e2); A = (lon - lon0).*c; nu = a./sqrt(1 - e2*s.^2);
  E = fe + k0*nu.*(A + (1 - T + C).*A.^3/6 + (5 - 18*T + T.^2 + 72*C - 58*ep2).*A.^5/120);
  N = fn + k0*(M(lat) - M(lat0) + nu.*t.*(A.^2/2 + (5 - T + 9*C + 4*C.^2).*A.^4/24 ...
                                        + (61 - 58*T + T.^2 + 600*C - 330*ep2).*A.^6/720));
end

function [lon, lat] = plain_tm_inverse(E, N, a, invf, k0, fe, fn, lat0, lon0)
  f = 1/invf; e2 = 2*f - f^2; e4 = e2^2; e6 = e2^3; ep2 = e2/(1 - e2);
  c0 = 1 - e2/4 - 3*e4/64 - 5*e6/256; c2 = 3*e2/8 + 3*e4/32 + 45*e6/1024;
  c4 = 15*e4/256 + 45*e6/1024; c6 = 35*e6/3072;
  M0 = a * (c0*lat0 - c2*sin(2*lat0) + c4*sin(4*lat0) - c6*sin(6*lat0));
  e1 = (1 - sqrt(1 - e2))/(1 + sqrt(1 - e2));
  mu = (M0 + (N - fn)/k0)/(a*c0);
  p1 = mu + (3*e1/2 - 27*e1^3/32)*sin(2*mu) + (21*e1^2/16 - 55*e1^4/32)*sin(4*mu) ...
       + (151/96)*e1^3*sin(6*mu) + (1097/512)*e1^4*sin(8*mu);
  s1 = sin(p1); c1 = cos(p1); t1 = tan(p1); W = 1 - e2*s1.^2;
  nu1 = a./sqrt(W); rho1 = a*(1 - e2)./W.^1.5; T1 = t1.^2; C1 = ep2*c1.^2;
  D = (E - fe)./(k0*nu1);
  lat = p1 - (nu1.*t1./rho1).*(D.^2/2 - (5 + 3*T1 + 10*C1 - 4*C1.^2 - 9*ep2).*D.^4/24 ...
                               + (61 + 90*T1 + 298*C1 + 45*T1.^2 - 252*ep2 - 3*C1.^2).*D.^6/720);
  lon = lon0 + (D - (1 + 2*T1 + C1).*D.^3/6 ...
                + (5 - 2*C1 + 28*T1 - 3*C1.^2 + 8*ep2 + 24*T1.^2).*D.^5/120)./c1;
end

function [R, kappa, c, e, chi0] = stereo_sphere(a, invf, lat0)
  f = 1/invf; e2 = 2*f - f^2; e = sqrt(e2); s0 = sin(lat0);
  rho0 = a*(1 - e2)/(1 - e2*s0^2)^1.5; nu0 = a/sqrt(1 - e2*s0^2); R = sqrt(rho0*nu0);
  kappa = sqrt(1 + e2*cos(lat0)^4/(1 - e2));
  Sa0 = (1 + s0)/(1 - s0); Sb0 = (1 - e*s0)/(1 + e*s0);
  w1 = (Sa0*Sb0^e)^kappa; chip = asin((w1 - 1)/(w1 + 1));
  c = (kappa + s0)*(1 - sin(chip))/((kappa - s0)*(1 + sin(chip)));
  w2 = c*w1; chi0 = asin((w2 - 1)/(w2 + 1));
end

function [E, N] = plain_st_forward(lon, lat, a, invf, k0, fe, fn, lat0, lon0)
  [R, kappa, c, e, chi0] = stereo_sphere(a, invf, lat0);
  dL = kappa*(lon - lon0);
  s = sin(lat); w = c*(((1 + s)./(1 - s)).*((1 - e*s)./(1 + e*s)).^e).^kappa;
  chi = asin((w - 1)./(w + 1));
  B = 1 + sin(chi)*sin(chi0) + cos(chi)*cos(chi0).*cos(dL);
  E = fe + 2*R*k0*cos(chi).*sin(dL)./B;
  N = fn + 2*R*k0*(sin(chi)*cos(chi0) - cos(chi)*sin(chi0).*cos(dL))./B;
end

function [lon, lat] = plain_st_inverse(E, N, a, invf, k0, fe, fn, lat0, lon0)
  [R, kappa, c, e, chi0] = stereo_sphere(a, invf, lat0); e2 = e^2;
  g = 2*R*k0*tan(pi/4 - chi0/2); h = 4*R*k0*tan(chi0) + g;
  dE = E - fe; dN = N - fn;
  t1 = atan(dE./(h + dN)); t2 = atan(dE./(g - dN)) - t1;
  chi = chi0 + 2*atan((dN - dE.*tan(t2/2))/(2*R*k0));
  lon = (t2 + 2*t1)/kappa + lon0;
  psi = 0.5*log((1 + sin(chi))./(c*(1 - sin(chi))))/kappa;
  lat = 2*atan(exp(psi)) - pi/2;
  for k = 1:2
    s = sin(lat);
    psi_lat = log(tan(lat/2 + pi/4).*((1 - e*s)./(1 + e*s)).^(e/2));
    lat = lat - (psi_lat - psi).*cos(lat).*(1 - e2*s.^2)/(1 - e2);
  end
end

function p = aposphere(a, invf, latc, lonc, alphac, kc)
  f = 1/invf; p.e2 = 2*f - f^2; p.e = sqrt(p.e2); e2 = p.e2; e = p.e;
  p.t = @(x) tan(pi/4 - x/2)./((1 - e*sin(x))./(1 + e*sin(x))).^(e/2);
  s = sin(latc); p.B = sqrt(1 + e2*cos(latc)^4/(1 - e2));
  p.A = a*p.B*kc*sqrt(1 - e2)/(1 - e2*s^2);
  D = p.B*sqrt(1 - e2)/(cos(latc)*sqrt(1 - e2*s^2));
  p.w = sqrt(max(D^2, 1) - 1); p.sigma = 1 - 2*(latc < 0);
  F = D + p.sigma*p.w; p.H = F*p.t(latc)^p.B; G = (F - 1/F)/2;
  p.g0 = asin(sin(alphac)/D); p.l0 = lonc - asin(G*tan(p.g0))/p.B;
end

function [E, N] = plain_hom_forward(lon, lat, p, gammac, uc, E0, N0)
  Q = p.H./p.t(lat).^p.B; S = (Q - 1./Q)/2; T = (Q + 1./Q)/2;
  V = sin(p.B*(lon - p.l0)); U = (S*sin(p.g0) - V*cos(p.g0))./T;
  v = p.A*log((1 - U)./(1 + U))/(2*p.B);
  u = p.A*atan((S*cos(p.g0) + V*sin(p.g0))./cos(p.B*(lon - p.l0)))/p.B - uc;
  E = v*cos(gammac) + u*sin(gammac) + E0; N = u*cos(gammac) - v*sin(gammac) + N0;
end

function [lon, lat] = plain_hom_inverse(E, N, p, gammac, uc, E0, N0)
  e2 = p.e2; e4 = e2^2; e6 = e2*e4; e8 = e4^2;
  v = (E - E0)*cos(gammac) - (N - N0)*sin(gammac);
  u = (N - N0)*cos(gammac) + (E - E0)*sin(gammac) + uc;
  Q = exp(-p.B*v/p.A); S = (Q - 1./Q)/2; T = (Q + 1./Q)/2;
  V = sin(p.B*u/p.A); U = (V*cos(p.g0) + S*sin(p.g0))./T;
  t = (p.H./sqrt((1 + U)./(1 - U))).^(1/p.B);
  chi = pi/2 - 2*atan(t);
  lat = chi + (e2/2 + 5/24*e4 + e6/12 + 13/360*e8)*sin(2*chi) ...
        + (7/48*e4 + 29/240*e6 + 811/11520*e8)*sin(4*chi) ...
        + (7/120*e6 + 81/1120*e8)*sin(6*chi) + (4279/161280*e8)*sin(8*chi);
  lon = p.l0 - atan((S*cos(p.g0) - V*sin(p.g0))./cos(p.B*u/p.A))/p.B;
end

% The plain code must compute what the module does, or the comparison means nothing.
function check(name, x1, y1, x2, y2, tol)
  if max(abs([x1(:) - x2(:); y1(:) - y2(:)])) > tol
    error('bench_cylazim:plain', '%s: the plain Octave code disagrees with the module', name);
  end
end

function report(name, module, plain)
  printf('%-34s %8.2f ns/point   plain Octave %8.2f ns/point   %5.1fx\n', name, module, plain, plain/module);
end

% Transverse Mercator, British National Grid, within 3 degrees of the central meridian.
tm = {6377563.396, 299.3249646, 0.9996012717, 400000, -100000, 49*d, -2*d};
lon = -2*d + (rand(n, 1) - 0.5)*6*d; lat = (49 + rand(n, 1)*12)*d;
[E, N] = cylgrid(lon, lat, tm{:}, 1);
[x, y] = plain_tm_forward(lon, lat, tm{:}); check('cylgrid forward', E, N, x, y, 1e-8);
[lo, la] = cylgrid(E, N, tm{:}, 0);
[x, y] = plain_tm_inverse(E, N, tm{:}); check('cylgrid inverse', lo, la, x, y, 1e-14);
report('cylgrid forward', time_call(@() cylgrid(lon, lat, tm{:}, 1), n), ...
       time_call(@() plain_tm_forward(lon, lat, tm{:}), n));
report('cylgrid inverse', time_call(@() cylgrid(E, N, tm{:}, 0), n), ...
       time_call(@() plain_tm_inverse(E, N, tm{:}), n));

% Oblique Stereographic, RD New, within 5 degrees of the origin.
st = {6377397.155, 299.15281, 0.9999079, 155000, 463000, 0.9102967268932393, 0.09403203751960007};
lon = st{7} + (rand(n, 1) - 0.5)*10*d; lat = st{6} + (rand(n, 1) - 0.5)*10*d;
[E, N] = azimgrid(lon, lat, st{:}, 1);
[x, y] = plain_st_forward(lon, lat, st{:}); check('azimgrid forward', E, N, x, y, 1e-7);
[lo, la] = azimgrid(E, N, st{:}, 0);
[x, y] = plain_st_inverse(E, N, st{:}); check('azimgrid inverse', lo, la, x, y, 1e-14);
report('azimgrid forward', time_call(@() azimgrid(lon, lat, st{:}, 1), n), ...
       time_call(@() plain_st_forward(lon, lat, st{:}), n));
report('azimgrid inverse', time_call(@() azimgrid(E, N, st{:}, 0), n), ...
       time_call(@() plain_st_inverse(E, N, st{:}), n));

% Hotine Oblique Mercator, RSO Borneo, within 5 degrees of the centre.
a = 6377298.556; invf = 300.8017; latc = 4*d; lonc = 115*d;
alphac = 0.9305366106424757; gammac = 0.9272952181230022; kc = 0.99984;
p = aposphere(a, invf, latc, lonc, alphac, kc);
uc = p.sigma*abs(p.A/p.B*atan(p.w/cos(alphac))*p.sigma);
hb = {a, invf, latc, lonc, alphac, gammac, kc, 590476.87, 442857.65};
ha = {a, invf, latc, lonc, alphac, gammac, kc, 0, 0};
lon = lonc + (rand(n, 1) - 0.5)*10*d; lat = latc + (rand(n, 1) - 0.5)*10*d;
[E, N] = skewgrid(lon, lat, hb{:}, 1);
[x, y] = plain_hom_forward(lon, lat, p, gammac, uc, hb{8}, hb{9}); check('skewgrid forward', E, N, x, y, 1e-7);
[lo, la] = skewgrid(E, N, hb{:}, 0);
[x, y] = plain_hom_inverse(E, N, p, gammac, uc, hb{8}, hb{9}); check('skewgrid inverse', lo, la, x, y, 1e-14);
report('skewgrid forward', time_call(@() skewgrid(lon, lat, hb{:}, 1), n), ...
       time_call(@() plain_hom_forward(lon, lat, p, gammac, uc, hb{8}, hb{9}), n));
report('skewgrid inverse', time_call(@() skewgrid(E, N, hb{:}, 0), n), ...
       time_call(@() plain_hom_inverse(E, N, p, gammac, uc, hb{8}, hb{9}), n));
[E, N] = skewgridnatural(lon, lat, ha{:}, 1);
[x, y] = plain_hom_forward(lon, lat, p, gammac, 0, 0, 0); check('skewgridnatural forward', E, N, x, y, 1e-7);
[lo, la] = skewgridnatural(E, N, ha{:}, 0);
[x, y] = plain_hom_inverse(E, N, p, gammac, 0, 0, 0); check('skewgridnatural inverse', lo, la, x, y, 1e-14);
report('skewgridnatural forward', time_call(@() skewgridnatural(lon, lat, ha{:}, 1), n), ...
       time_call(@() plain_hom_forward(lon, lat, p, gammac, 0, 0, 0), n));
report('skewgridnatural inverse', time_call(@() skewgridnatural(E, N, ha{:}, 0), n), ...
       time_call(@() plain_hom_inverse(E, N, p, gammac, 0, 0, 0), n));

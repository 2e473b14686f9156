function pre_install (desc)
  % Before pkg install compiles anything: the tools and headers the modules are built with must
  % be here. A missing one is named with the Debian package that provides it, in place of a
  % compiler's or make's own failure.
  bindir = __octave_config_info__ ("bindir");
  if (! exist (fullfile (bindir, "mkoctfile"), "file"))
    missing (desc, "mkoctfile (the tool that builds the modules against Octave's headers)", "liboctave-dev");
  endif
  [status, ~] = system ("command -v make");
  if (status != 0)
    missing (desc, "make", "make");
  endif

  cxx = strtrim (mkoctfile ("-p", "CXX"));
  compiler = strtok (cxx);
  [status, ~] = system (sprintf ("command -v '%s'", compiler));
  if (status != 0)
    missing (desc, sprintf ("the C++ compiler %s", compiler), "g++");
  endif

  probe = [tempname() ".cpp"];
  cleanup = onCleanup (@() unlink (probe));
  if (! compiles (cxx, probe, "#if __cplusplus < 202002L\n#error C++20\n#endif\n", ""))
    error ("geomex:install:compiler",
           "%s %s: the compiler %s does not compile C++20; install the Debian package g++ (GCC 10 or newer) and run pkg install again",
           desc.name, desc.version, compiler);
  endif
  if (! compiles (cxx, probe, "#include <xsimd/xsimd.hpp>\n", ""))
    missing (desc, "the header-only vector library xsimd (xsimd/xsimd.hpp)", "libxsimd-dev");
  endif
  if (! compiles (cxx, probe, "#include <octave/oct.h>\n", strtrim (mkoctfile ("-p", "INCFLAGS"))))
    missing (desc, "Octave's header octave/oct.h", "liboctave-dev");
  endif
end

function ok = compiles (cxx, file, text, incflags)
  fid = fopen (file, "w");
  fputs (fid, text);
  fclose (fid);
  [status, ~] = system (sprintf ("%s -std=c++20 %s -fsyntax-only '%s' 2>&1", cxx, incflags, file));
  ok = (status == 0);
end

function missing (desc, what, package)
  error ("geomex:install:missing",
         "%s %s needs %s, not found here: install the Debian package %s (sudo apt-get install %s) and run pkg install again",
         desc.name, desc.version, what, package, package);
end

function post_install (desc)
  % Each module is an oct-file that carries its own help text, so help needs nothing beside it;
  % its .m file of the same name holds that text again with the function's tests and demo (the
  % %! blocks that test and demo read from the .m file wherever it is on the path). Each .m file
  % goes where pkg has put its module (the package's folder for the machine's architecture):
  % there the oct-file takes precedence over it whatever the order of the folders on the path.
  % Left in the folder of .m files, it would hide the module from any path that lists that folder
  % first (pkg load lists the architecture's folder first, an addpath by hand need not).
  modules = glob (fullfile (desc.archprefix, "*", "*.oct"));
  if (isempty (modules))
    error ("geomex:install:modules", "%s %s: no module was built", desc.name, desc.version);
  endif
  for k = 1:numel (modules)
    [folder, name] = fileparts (modules{k});
    help_file = fullfile (desc.dir, [name ".m"]);
    if (exist (help_file, "file"))
      [ok, message] = movefile (help_file, folder);
      if (! ok)
        error ("geomex:install:help", "%s %s: could not move %s beside its module: %s",
               desc.name, desc.version, help_file, message);
      endif
    endif
  endfor
end

function post_install (desc)
  % Octave takes a module's help text, its tests and its demo from the .m file of the same name
  % in the module's own folder: each help file goes where pkg has put its module (the package's
  % folder for the machine's architecture), and leaves the folder of .m files, where it would
  % shadow the module.
  modules = glob (fullfile (desc.archprefix, "*", "*.mex"));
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

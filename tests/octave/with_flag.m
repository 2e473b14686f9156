function args = with_flag(args, hasdir, dir)
  % The arguments of a call, with the direction flag DIR after them when the function has one.
  if hasdir
    args{end + 1} = dir;
  end
end

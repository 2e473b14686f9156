function varargout = three(f)
  % The three results of f(), so that a timed call of a three-result function makes all three.
  [varargout{1:3}] = f();
end

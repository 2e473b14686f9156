function expect_error(f, id, message)
  % Calls f() and checks that it fails with identifier ID and exactly MESSAGE, as the user sees it.
  try
    f();
  catch err
    assert(err.identifier, id);
    assert(err.message, message);
    return;
  end
  error('expect_error:none', 'expected error %s, but the call succeeded', id);
end

function results = proj_chains(chains)
  % Points through chains of PROJ operations: CHAINS is a struct array with fields points
  % (n-by-3, in the first operation's source axis order and units) and steps (k-by-2 cell:
  % each row an oracle header, as proj_oracle takes it, and 'fwd' or 'inv'). Each chain's
  % points go through its steps in order, the output of one the input of the next; the j-th
  % steps of every chain are one run of the oracle. Returns a cell array of n-by-3 results,
  % one per chain.
  results = {chains.points};
  for j = 1:max(arrayfun(@(c) rows(c.steps), chains))
    going = find(arrayfun(@(c) rows(c.steps) >= j, chains));
    jobs = struct('header', {}, 'direction', {}, 'points', {});
    for i = going(:)'
      jobs(end + 1) = struct('header', chains(i).steps{j, 1}, 'direction', chains(i).steps{j, 2}, ...
                             'points', results{i});
    end
    results(going) = proj_oracle(jobs);
  end
end

-- The player's purse. resid is the resource index that cost strings use; amount is what a new install
-- starts with (the same 1800 coins and 24 bucks as the new profile); bucks_value is the worth of one unit
-- in hundredths of a buck. c1 challenge_time_info and c2 challenge_time_stamp belong to timed challenges,
-- which this game does not run yet.

INSERT INTO resources (resid, res_name, display_name, amount, capacity, bucks_value, c1, c2) VALUES
  (1, 'coins',          'Coins',            1800, 999999,   1, '0', '0'),
  (2, 'foods',          'Food',              250,   5000,   2, '0', '0'),
  (3, 'bucks',          'Bucks',              24,   9999, 100, '0', '0'),
  (4, 'evo_materials',  'Evolve Materials',    5,    500,  50, '0', '0');

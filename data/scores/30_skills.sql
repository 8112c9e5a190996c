-- Skills a fighter can learn. Each kind names three in fighter_info.skills (catalogue file); 8001 is the
-- basic skill the game gives a kind that names none.
-- type: 1 elemental, 2 static.  unlock_level: fighter level at which the skill opens.
-- prices: cost string of one skill level ("index,amount;...", 1 coins, 4 evolve materials).
-- attacks: strength in percent of the fighter's attack at skill levels 1 to 5.
-- c1 orientation: where the skill lands (front, line, area, self, team).
-- c2 movePercentage: how far towards the target the fighter moves to use it, 0 to 100.

INSERT INTO skills (skillid, skill_name, type, unlock_level, prices, attacks, c1, c2) VALUES
  (8001, 'Scratch',          2, 1, '1,100;4,1', '100,105,110,115,120', 'front', '100'),
  (8101, 'Spark Spit',       1, 1, '1,150;4,1', '110,120,130,145,160', 'front', '0'),
  (8102, 'Tail Swipe',       2, 4, '1,300;4,2', '120,132,145,160,175', 'front', '100'),
  (8103, 'Kindle Roar',      1, 8, '1,600;4,4', '90,100,112,125,140',  'area',  '0'),
  (8111, 'Splash',           1, 1, '1,150;4,1', '105,115,125,140,155', 'front', '0'),
  (8112, 'Bubble Shield',    2, 4, '1,300;4,2', '30,35,40,46,52',      'self',  '0'),
  (8113, 'Undertow',         1, 8, '1,600;4,4', '115,126,138,150,165', 'line',  '50'),
  (8121, 'Pebble Toss',      1, 1, '1,150;4,1', '100,110,120,132,145', 'front', '0'),
  (8122, 'Shell Up',         2, 4, '1,300;4,2', '35,40,45,51,58',      'self',  '0'),
  (8123, 'Tremor',           1, 8, '1,600;4,4', '85,95,106,118,130',   'area',  '0'),
  (8131, 'Gust',             1, 1, '1,200;4,1', '110,121,133,146,160', 'line',  '0'),
  (8132, 'Swoop',            2, 4, '1,400;4,3', '130,143,157,172,188', 'front', '100'),
  (8133, 'Whirlwind',        1, 8, '1,800;4,5', '95,105,116,128,141',  'area',  '50'),
  (8141, 'Frost Bite',       2, 1, '1,200;4,1', '120,132,145,159,174', 'front', '100'),
  (8142, 'Sleet',            1, 4, '1,400;4,3', '90,99,109,120,132',   'area',  '0'),
  (8143, 'Ice Wall',         2, 8, '1,800;4,5', '25,29,33,38,44',      'team',  '0'),
  (8151, 'Cinder Horn',      2, 1, '1,200;4,1', '125,137,150,165,181', 'front', '100'),
  (8152, 'Smoke Screen',     2, 4, '1,400;4,3', '20,24,28,33,38',      'team',  '0'),
  (8153, 'Magma Burst',      1, 8, '1,800;4,5', '100,111,123,136,150', 'area',  '25'),
  (8161, 'Sunbeam',          1, 1, '1,250;4,2', '120,133,147,162,178', 'line',  '0'),
  (8162, 'Mending Light',    2, 4, '1,500;4,4', '30,35,41,47,54',      'team',  '0'),
  (8163, 'Radiant Dive',     1, 8, '1,1000;4,6', '140,154,169,185,203', 'front', '100'),
  (8171, 'Shadow Claw',      2, 1, '1,250;4,2', '130,143,157,172,189', 'front', '100'),
  (8172, 'Eclipse',          1, 4, '1,500;4,4', '105,116,128,141,155', 'area',  '0'),
  (8173, 'Fade',             2, 8, '1,1000;4,6', '40,46,52,59,67',     'self',  '0'),
  (8181, 'Tide Lash',        1, 1, '1,250;4,2', '125,138,152,167,183', 'line',  '25'),
  (8182, 'Coral Guard',      2, 4, '1,500;4,4', '28,33,38,44,50',      'team',  '0'),
  (8183, 'Maelstrom',        1, 8, '1,1000;4,6', '110,121,133,146,161', 'area',  '0'),
  (8191, 'Static Charge',    1, 1, '1,300;4,2', '125,138,152,167,184', 'front', '0'),
  (8192, 'Thunderclap',      1, 4, '1,600;4,4', '110,121,133,146,160', 'area',  '0'),
  (8193, 'Eye of the Storm', 2, 8, '1,1200;4,7', '35,40,46,53,61',     'self',  '0');

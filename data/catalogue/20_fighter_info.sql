-- Fighter side of every kind, keyed like product_info. fighter_name is the name a new dragon of the kind
-- gets. skills lists the kind's three skills (rows of the skills table in the player file), the first one
-- unlocked at hatching; "0" means none and the game gives such a fighter the basic skill 8001.

INSERT INTO fighter_info
  (productid, fighter_name, power, attack, defence, health, speed, skills,
   skill_damage, hit, dodge, crit, crit_damage, armor_break, control_immune, reduce_damage, holy_damage)
VALUES
  (2358, 'Ember',   120, 100,  70,  90, 50, '8101,8102,8103', 40, 95,  5, 10, 150,  5,  0,  0,  0),
  (2361, 'Ripple',  115,  90,  80, 100, 55, '8111,8112,8113', 36, 95,  8,  8, 150,  0,  5,  3,  0),
  (2364, 'Pebble',  125,  85,  95, 110, 35, '8121,8122,8123', 34, 92,  3,  6, 140, 10,  8,  6,  0),
  (2402, 'Zephyr',  160, 120,  75, 105, 80, '8131,8132,8133', 48, 97, 15, 12, 155,  5,  5,  0,  0),
  (2405, 'Rime',    170, 125,  90, 115, 60, '8141,8142,8143', 52, 95,  8, 10, 160,  8, 10,  5,  0),
  (2408, 'Ash',     175, 140,  80, 110, 58, '8151,8152,8153', 55, 94,  6, 14, 165, 12,  5,  3,  0),
  (2451, 'Aurora',  230, 150, 110, 140, 70, '8161,8162,8163', 66, 98, 10, 12, 170,  8, 15,  8, 30),
  (2454, 'Nyx',     235, 165,  95, 130, 85, '8171,8172,8173', 68, 98, 18, 16, 175, 10, 10,  5,  0),
  (2457, 'Marina',  240, 145, 120, 150, 65, '8181,8182,8183', 64, 96,  8, 10, 165, 10, 20, 10, 10),
  (2301, 'Muddy',   100,  80,  80,  90, 40, '0',              30, 90,  4,  5, 140,  5,  0,  0,  0),
  (2501, 'Volt',    260, 175, 100, 140, 95, '8191,8192,8193', 72, 98, 14, 18, 180, 15, 15,  5, 10);

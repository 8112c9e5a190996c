-- Growth of a fighter by tier (0 is the tier every dragon starts in) and rarity.
-- fighter_evolve: level_capacity is the fighter level up to which the tier reaches, counted from level 1
-- and cumulative over the tiers; evolve_price is paid to evolve into the tier (the evolve-materials pair,
-- index 4, is what the evolve step charges); the five statistics are the bonus for moving past the tier.
-- fighter_update: the statistics a fighter gains per level inside the tier.
-- Higher tiers and rarer kinds grow faster.

INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity, power, attack, defence, health, speed)
VALUES
  (0, 1, '1,0;4,0',       10,  20, 10,  8,  15,  3),
  (1, 1, '1,500;4,5',     20,  35, 18, 14,  26,  5),
  (2, 1, '1,1200;4,10',   30,  55, 28, 22,  40,  7),
  (3, 1, '1,2500;4,20',   40,  80, 40, 32,  58,  9),
  (4, 1, '1,5000;4,35',   50, 110, 55, 44,  80, 12),
  (5, 1, '1,9000;4,60',   60, 150, 75, 60, 108, 15),
  (0, 2, '1,0;4,0',       12,  25, 13, 10,  19,  4),
  (1, 2, '1,800;4,8',     24,  44, 23, 18,  33,  6),
  (2, 2, '1,1800;4,15',   36,  69, 35, 28,  50,  9),
  (3, 2, '1,3800;4,30',   48, 100, 50, 40,  73, 11),
  (4, 2, '1,7500;4,50',   60, 138, 69, 55, 100, 15),
  (5, 2, '1,13500;4,85',  72, 188, 94, 75, 135, 19),
  (0, 3, '1,0;4,0',       15,  30, 15, 12,  23,  5),
  (1, 3, '1,1000;4,10',   30,  53, 27, 21,  39,  8),
  (2, 3, '1,2400;4,20',   45,  83, 42, 33,  60, 11),
  (3, 3, '1,5000;4,40',   60, 120, 60, 48,  87, 14),
  (4, 3, '1,10000;4,70',  75, 165, 83, 66, 120, 18),
  (5, 3, '1,18000;4,120', 90, 225,113, 90, 162, 23);

INSERT INTO fighter_update (tier, rarity, power, attack, defence, health, speed)
VALUES
  (0, 1,  8,  5,  4,  6, 1),
  (1, 1, 10,  6,  5,  8, 1),
  (2, 1, 13,  8,  6, 10, 2),
  (3, 1, 16, 10,  8, 13, 2),
  (4, 1, 20, 12, 10, 16, 3),
  (5, 1, 25, 15, 12, 20, 3),
  (0, 2, 10,  6,  5,  7, 1),
  (1, 2, 12,  7,  6, 10, 2),
  (2, 2, 16, 10,  7, 12, 2),
  (3, 2, 19, 12, 10, 16, 3),
  (4, 2, 24, 14, 12, 19, 4),
  (5, 2, 30, 18, 14, 24, 4),
  (0, 3, 11,  7,  6,  8, 2),
  (1, 3, 14,  8,  7, 11, 2),
  (2, 3, 18, 11,  8, 14, 3),
  (3, 3, 22, 14, 11, 18, 3),
  (4, 3, 28, 17, 14, 22, 4),
  (5, 3, 35, 21, 17, 28, 5);

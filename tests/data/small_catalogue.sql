-- A catalogue small enough to read at a glance that holds every content rule, for a bank that covers
-- ages 1 and 2 and months 1 and 2 of level 2. Each broken case of the content check changes one row of it.

INSERT INTO product_info (productid, product_name, level, rarity, buy_price, sell_price, levelup_price) VALUES
  (2358, 'Emberling', 1, 1, '1,300', '1,150', '2,20;1,5'),
  (2361, 'Brookscale', 2, 1, '1,450;3,2', '1,220', '2,20;1,5'),
  (2301, 'Mudwhelp', 0, 2, '1,300', '1,150', '2,20;1,5');

INSERT INTO fighter_info (productid, fighter_name, skills) VALUES
  (2358, 'Ember', '8101,8102'),
  (2361, 'Ripple', '0');

INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity) VALUES
  (0, 1, '1,0;4,0', 10), (1, 1, '1,500;4,5', 20), (2, 1, '1,900;4,8', 30),
  (3, 1, '1,1500;4,12', 40), (4, 1, '1,2500;4,20', 50), (5, 1, '1,4000;4,30', 60);

INSERT INTO fighter_update (tier, rarity, power) VALUES
  (0, 1, 5), (1, 1, 6), (2, 1, 7), (3, 1, 8), (4, 1, 9), (5, 1, 10);

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question) VALUES
  (101, 0, 0, '1', 1, 'The hatchling sneezes sparks at its first meal. What now?'),
  (102, 0, 0, '2', 2, 'It keeps climbing out of the nest at night.'),
  (201, 1, 2, '0', 3, 'A heart-shaped cake sits on the table, unguarded.'),
  (202, 2, 2, '0', 4, 'It wants to send a card to the dragon next door.');

INSERT INTO answers (answer_id, question_id, answer, happiness, health, obedience, outcome) VALUES
  (1, 101, 'Give it cool water', 2, 8, 0, 'happy'),
  (2, 101, 'Laugh along', 8, 0, -4, 'happy'),
  (3, 101, 'Scold it', -6, 0, 6, 'angry'),
  (4, 102, 'Carry it back gently', 0, 5, 4, 'sad'),
  (5, 102, 'Let it explore', 9, -5, -6, 'happy'),
  (6, 102, 'Lock the nest', -9, 0, 9, 'angry'),
  (7, 201, 'Let it eat the lot', 12, -12, -5, 'vomitted'),
  (8, 201, 'One slice each', 5, -2, 3, 'happy'),
  (9, 201, 'Hide the cake', -7, 4, 5, 'sad'),
  (10, 202, 'Help it write', 8, 0, 3, 'happy'),
  (11, 202, 'Too cold to go out', -6, 6, 2, 'sad'),
  (12, 202, 'Send it alone', 4, -6, -5, 'sick');

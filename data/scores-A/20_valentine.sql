-- Domain A, January and February: the Valentine months. Paper hearts, cards and sweets, in the last of
-- the winter cold. One question per dragon level 2 to 10 for each month; age stays "0" so that the age
-- lookup never picks them. question_order runs through the dragon's life: level first, then month.

-- January

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (201, 1, 2, '0', 13, 'The village has hung paper hearts on every door, and your little dragon wants to eat them all.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (201, 'One nibble, and that is all', 6, -3, 3, 'happy'),
  (201, 'Cut it hearts from apple slices', 8, 6, -2, 'happy'),
  (201, 'Lift it away from the doors', -7, 2, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (301, 1, 3, '0', 25, 'A friend from the next cave gave your dragon a heart-shaped pebble. Now it wants to give something back.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (301, 'Help it polish its best shiny stone', 9, 0, 3, 'happy'),
  (301, 'Fly over together with a pie', 7, 4, -3, 'happy'),
  (301, 'A thank-you is plenty', -6, 0, 5, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (401, 1, 4, '0', 37, 'Heart-shaped marshmallows for the whole class, roasted on its own breath: that is your dragon''s plan.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (401, 'Supervise with a bucket of water', 8, 2, 4, 'happy'),
  (401, 'Let it show off on its own', 12, -8, -6, 'happy'),
  (401, 'No fire indoors, ever', -8, 3, 5, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (501, 1, 5, '0', 49, 'Your young dragon has been moping ever since its best friend started flying with someone else.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (501, 'Listen and let it talk it through', 8, 3, 0, 'happy'),
  (501, 'Tell it to cheer up and do its chores', -8, 0, 7, 'sad'),
  (501, 'Leave it alone to sulk for a while', -2, -4, -3, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (601, 1, 6, '0', 61, 'Ever since it saw the sleek blue dragon across the valley, yours has spent hours preening by the pond.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (601, 'Help it write a shy little note', 12, 0, -2, 'happy'),
  (601, 'Remind it the chores come first', -6, 0, 8, 'angry'),
  (601, 'Tease it gently over supper', 2, 0, -6, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (701, 1, 7, '0', 73, 'The village asks your dragon to light the lanterns for the hearts festival, on the windiest night of the month.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (701, 'Say yes, with a scarf round its neck', 6, 3, 6, 'happy'),
  (701, 'Say yes and fly every street twice', 10, -10, 8, 'sick'),
  (701, 'Offer to help next year instead', -5, 6, -4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (801, 1, 8, '0', 85, 'Your grown dragon wants to dig a cave of its own with its sweetheart, on the far side of the hill.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (801, 'Give your blessing and help them dig', 14, -4, 2, 'happy'),
  (801, 'Ask them to wait until spring', -6, 5, 6, 'sad'),
  (801, 'Insist it stays home a while longer', -14, 0, 10, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (901, 1, 9, '0', 97, 'Hatchlings crowd round your big dragon for rides under the heart lanterns, and its back is getting sore.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (901, 'Give rides until the last one is done', 10, -9, 4, 'happy'),
  (901, 'Three more rides, then a rest', 4, 2, 5, 'happy'),
  (901, 'Send the hatchlings home now', -8, 8, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1001, 1, 10, '0', 109, 'Your elder dragon longs to fly to the old crag where it first met its sweetheart, though the frost is hard.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1001, 'Go with it, wrapped in blankets', 12, -4, 0, 'happy'),
  (1001, 'Wait for a milder day', -4, 6, 4, 'sad'),
  (1001, 'Wave it off alone at dawn', 8, -12, -6, 'sick');

-- February

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (202, 2, 2, '0', 14, 'Somebody left a box of chocolates on the doorstep, and your toddler dragon found it before you did.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (202, 'Finders keepers: the box is its own', 12, -14, -6, 'vomitted'),
  (202, 'Swap it for one piece and a hug', 5, -2, 4, 'happy'),
  (202, 'Take the box away at once', -9, 4, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (302, 2, 3, '0', 26, 'Your dragon made a Valentine card for everyone in its class except the one dragon it does not like.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (302, 'Ask it to make one more card', -4, 0, 8, 'sad'),
  (302, 'Talk about how left out feels', 2, 0, 5, 'sad'),
  (302, 'Its cards, its choice', 8, 0, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (402, 2, 4, '0', 38, 'Heart cookies baked with its very own fire! Sadly, half of them came out as charcoal.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (402, 'Eat a burnt one with a brave smile', 10, -6, 0, 'happy'),
  (402, 'Bake a second batch in the oven', 4, 2, 5, 'happy'),
  (402, 'Clear the soot before anything else', -6, 3, 7, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (502, 2, 5, '0', 50, 'Not one card came for your dragon this Valentine''s Day, and it is hiding at the back of its cave.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (502, 'Slip a secret card under its wing', 12, 0, -2, 'happy'),
  (502, 'Take it flying to clear its head', 6, 5, -4, 'happy'),
  (502, 'Tell it cards do not matter', -7, 0, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (602, 2, 6, '0', 62, 'A secret admirer left roses at the nest. Your dragon wants to fly out at midnight to find out who.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (602, 'Go, but home before the moon sets', 10, -3, -4, 'happy'),
  (602, 'Ask around the village by daylight', 3, 2, 5, 'happy'),
  (602, 'Forbid it; midnight is for sleeping', -10, 4, 7, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (702, 2, 7, '0', 74, 'Your dragon has saved for a sunstone necklace for its sweetheart and is still a few coins short.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (702, 'Lend it the coins, to be paid back', 10, 0, 3, 'happy'),
  (702, 'It can earn them hauling firewood', 4, -6, 8, 'happy'),
  (702, 'Suggest a gift it can make itself', -2, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (802, 2, 8, '0', 86, 'At the Valentine feast, before the whole village, your dragon means to ask for its sweetheart''s claw.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (802, 'Help it rehearse every word', 8, 0, 6, 'happy'),
  (802, 'Suggest a quiet moment instead', -3, 2, 4, 'sad'),
  (802, 'Leave it to find its own words', 6, -2, -5, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (902, 2, 9, '0', 98, 'Young couples beg your dragon to carry them over the frozen lake for a Valentine flight by moonlight.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (902, 'One slow flight for every couple', 10, -10, 2, 'sick'),
  (902, 'Fly just the first few couples', 4, -2, 4, 'happy'),
  (902, 'Lend them your sledge instead', -4, 4, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1002, 2, 10, '0', 110, 'Your elder dragon insists on dancing at the Valentine ball, even though its old joints creak.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1002, 'One slow waltz, then a cushion', 8, -2, 4, 'happy'),
  (1002, 'Dance with it until the band stops', 14, -12, -2, 'sick'),
  (1002, 'Keep it seated and bring it cake', -6, 4, 2, 'sad');

-- Domain B, November and December: the winter months. First snow, frozen ponds, firewood, presents and
-- the turn of the year.

-- November

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (211, 11, 2, '0', 23, 'Snow! Actual snow! Your little one is running in circles trying to eat every single snowflake.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (211, 'Tongues out, join the hunt', 12, -4, -2, 'happy'),
  (211, 'Ten minutes out, then warm milk', 4, 4, 4, 'happy'),
  (211, 'Watch it from the window', -6, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (311, 11, 3, '0', 35, 'The pond froze overnight, and a certain someone is already at the edge, ready to slide.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (311, 'Test the ice together first', 4, 4, 6, 'happy'),
  (311, 'Slide away, it looks solid', 12, -8, -4, 'sick'),
  (311, 'No ice until the deep frost', -8, 4, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (411, 11, 4, '0', 47, 'Grand plan: melt the snow off the whole street with dragon breath. Before anyone builds a snowman.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (411, 'Just clear the old folks'' steps', 4, 0, 8, 'happy'),
  (411, 'The whole street, full blast', 10, -6, -6, 'happy'),
  (411, 'Help build a snowman instead', -2, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (511, 11, 5, '0', 59, 'You knitted woolly wing-warmers. Your youngster will not be seen dead in them.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (511, 'No warmers, no flying', -10, 6, 8, 'angry'),
  (511, 'New ones in its own colours', 8, 4, -2, 'happy'),
  (511, 'Let the cold teach the lesson', 6, -10, -4, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (611, 11, 6, '0', 71, 'A blizzard is howling, and your dragon wants to fly over the pass to see a friend. Right now.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (611, 'Wait till the storm blows over', -6, 6, 6, 'sad'),
  (611, 'Go now, lantern on the tail', 10, -12, -4, 'sick'),
  (611, 'Post owl message instead', 2, 4, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (711, 11, 7, '0', 83, 'The woodpile is running low. Yours, and the old neighbours'' too. Your dragon could gather for both.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (711, 'Fill every woodpile on the lane', 8, -8, 8, 'happy'),
  (711, 'Ours first, theirs by the weekend', 2, 0, 6, 'happy'),
  (711, 'Ours only; it is freezing', -4, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (811, 11, 8, '0', 95, 'Short grey days, a dragon dozing off everywhere, and two skipped meals this week.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (811, 'Wake it for every meal', -6, 8, 6, 'angry'),
  (811, 'Let it doze; it is winter', 6, -6, -2, 'happy'),
  (811, 'Noon flight in the sunshine', 8, 4, -4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (911, 11, 9, '0', 107, 'A herd is stuck in the snow on the high pasture. Your dragon could airlift the calves, one at a time.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (911, 'Every calf down before dark', 10, -12, 6, 'sick'),
  (911, 'Melt a path for the herd', 6, -4, 4, 'happy'),
  (911, 'Leave it to the herders', -8, 4, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1011, 11, 10, '0', 119, 'The cold has turned the old dragon''s fire down to a flicker. The hearth rug is calling all day.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1011, 'Spiced stew and a long rest', 10, 4, -4, 'happy'),
  (1011, 'A short snow walk every day', -4, 8, 4, 'sad'),
  (1011, 'Coal snack to stoke the flame', 6, -8, 2, 'vomitted');

-- December

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (212, 12, 2, '0', 24, 'Four days early, and every present under the tree has been shredded. Small claw marks everywhere.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (212, 'Rewrap them together', -4, 0, 8, 'sad'),
  (212, 'Let it play in the paper', 10, 0, -6, 'happy'),
  (212, 'Stash the rest in the attic', -6, 2, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (312, 12, 3, '0', 36, 'Carol singers at the door! Your dragon wants to join in, at full roar.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (312, 'Learn the words of one carol', 6, 0, 6, 'happy'),
  (312, 'Roar along with the chorus', 12, 0, -6, 'happy'),
  (312, 'Cocoa for the singers instead', -4, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (412, 12, 4, '0', 48, 'A snow dragon stands in the yard, built with love, and your dragon wants to sleep curled up beside it.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (412, 'Warm tent pitched right beside it', 10, -4, -2, 'happy'),
  (412, 'Say goodnight to it, then bed', -4, 4, 6, 'sad'),
  (412, 'Sleep out under the open sky', 12, -12, -6, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (512, 12, 5, '0', 60, 'Holiday wish list, item one: a golden saddle, because all its friends have one. Apparently.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (512, 'Buy it, tighten belts all winter', 14, -4, -6, 'happy'),
  (512, 'Stitch a leather one by hand', 4, 2, 4, 'happy'),
  (512, 'Far too pricey, no', -10, 0, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (612, 12, 6, '0', 72, 'Ice skating on the lake, and your dragon wants to try the swans'' big leap. On its first day on skates.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (612, 'Practise on the snow bank first', 4, 4, 6, 'happy'),
  (612, 'Leap! You will catch it', 12, -10, -2, 'disturbed'),
  (612, 'Leaping is for swans', -8, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (712, 12, 7, '0', 84, 'Winter holidays up north with the sweetheart''s family: your dragon has already packed its scarf.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (712, 'Go, back for the new year', 10, -4, 4, 'happy'),
  (712, 'Invite them all down here', 4, 4, 2, 'happy'),
  (712, 'Holidays are for home', -12, 2, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (812, 12, 8, '0', 96, 'New year bonfire: the village wants your dragon to light it and see the old year out.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (812, 'The biggest flame ever seen', 12, -6, -4, 'happy'),
  (812, 'Light it on the stroke of twelve', 4, 0, 8, 'happy'),
  (812, 'Let the youngest dragon do it', -4, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (912, 12, 9, '0', 108, 'The longest night, a sack of presents and every cave in the valley. Your dragon wants to deliver them all.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (912, 'Every cave, all night long', 12, -12, 2, 'sick'),
  (912, 'The far caves only', 6, -2, 4, 'happy'),
  (912, 'Deliver them the morning after', -4, 4, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1012, 12, 10, '0', 120, 'The old dragon has decided to give its entire treasure hoard to the village children for the new year.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1012, 'Help wrap every last coin', 14, -2, -4, 'happy'),
  (1012, 'Half now, half for later', 4, 2, 6, 'happy'),
  (1012, 'Talk it out of the idea', -10, 0, 4, 'angry');

-- Domain A, November and December: the winter months. First snow, frozen ponds, firewood, presents and
-- the turn of the year.

-- November

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (211, 11, 2, '0', 23, 'The first snow has fallen! Your little one is trying to catch and eat every single flake.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (211, 'Catch flakes with it on your tongue', 12, -4, -2, 'happy'),
  (211, 'Ten minutes out, then warm milk', 4, 4, 4, 'happy'),
  (211, 'Watch the snow from the window', -6, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (311, 11, 3, '0', 35, 'The pond froze over in the night, and your dragon wants to slide across it right away.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (311, 'Test the ice together first', 4, 4, 6, 'happy'),
  (311, 'Slide away; the ice looks thick', 12, -8, -4, 'sick'),
  (311, 'No ice until the frost is deep', -8, 4, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (411, 11, 4, '0', 47, 'Your dragon wants to melt the snow off the whole street with its breath, before anyone can build a snowman.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (411, 'Just the doorsteps of the old folk', 4, 0, 8, 'happy'),
  (411, 'The whole street, fast as it can', 10, -6, -6, 'happy'),
  (411, 'Build a snowman with the others', -2, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (511, 11, 5, '0', 59, 'Your youngster refuses to wear the woolly wing-warmers you knitted, because they look silly.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (511, 'No warmers, no flying', -10, 6, 8, 'angry'),
  (511, 'Knit new ones in its own colours', 8, 4, -2, 'happy'),
  (511, 'Let it learn how cold it gets', 6, -10, -4, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (611, 11, 6, '0', 71, 'Your dragon wants to fly through a blizzard to visit a friend on the far side of the pass.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (611, 'Wait for the storm to blow over', -6, 6, 6, 'sad'),
  (611, 'Go now, with a lantern on its tail', 10, -12, -4, 'sick'),
  (611, 'Send a message by the post owl', 2, 4, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (711, 11, 7, '0', 83, 'The woodpile is low, and your dragon could gather firewood for the old neighbours as well as for home.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (711, 'Fill every woodpile on the lane', 8, -8, 8, 'happy'),
  (711, 'Our pile first, theirs at the weekend', 2, 0, 6, 'happy'),
  (711, 'Our pile only; it is cold out there', -4, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (811, 11, 8, '0', 95, 'In the short grey days your dragon keeps dozing off, and it has skipped two meals this week.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (811, 'Wake it for every meal', -6, 8, 6, 'angry'),
  (811, 'Dragons slow down in winter; let it be', 6, -6, -2, 'happy'),
  (811, 'Take it flying at noon, in the sun', 8, 4, -4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (911, 11, 9, '0', 107, 'A herd is trapped by snow on the high pasture. Your dragon could carry the calves down one by one.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (911, 'Carry every calf before nightfall', 10, -12, 6, 'sick'),
  (911, 'Melt a path for the herd to walk', 6, -4, 4, 'happy'),
  (911, 'Leave it to the herders', -8, 4, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1011, 11, 10, '0', 119, 'Your elder dragon''s fire burns low in the cold, and it wants to lie by the hearth all day.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1011, 'Bring it spiced stew and let it rest', 10, 4, -4, 'happy'),
  (1011, 'Take a short walk in the snow each day', -4, 8, 4, 'sad'),
  (1011, 'Feed it coal to kindle its flame', 6, -8, 2, 'vomitted');

-- December

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (212, 12, 2, '0', 24, 'Your little one tore open all the presents under the tree, four days early.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (212, 'Wrap them up again together', -4, 0, 8, 'sad'),
  (212, 'The paper is the best bit; play on', 10, 0, -6, 'happy'),
  (212, 'Hide the rest up in the attic', -6, 2, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (312, 12, 3, '0', 36, 'Carol singers are at the door, and your dragon wants to join in with its loudest roar.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (312, 'Teach it the words of one carol', 6, 0, 6, 'happy'),
  (312, 'Roar along with the chorus', 12, 0, -6, 'happy'),
  (312, 'Offer the singers cocoa instead', -4, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (412, 12, 4, '0', 48, 'A snow dragon stands in the yard now, and its maker wants to sleep curled up beside it all night.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (412, 'Pitch a warm tent beside it', 10, -4, -2, 'happy'),
  (412, 'Say goodnight to it, then bed', -4, 4, 6, 'sad'),
  (412, 'Let it sleep out in the open', 12, -12, -6, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (512, 12, 5, '0', 60, 'Your youngster wants a golden saddle for the holidays, the one that all its friends seem to have.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (512, 'Buy it and go without this winter', 14, -4, -6, 'happy'),
  (512, 'Make it a leather saddle by hand', 4, 2, 4, 'happy'),
  (512, 'Tell it that is far too dear', -10, 0, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (612, 12, 6, '0', 72, 'Skating on the frozen lake, your dragon wants to try the leap it saw the swans do.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (612, 'Try it on the snow bank first', 4, 4, 6, 'happy'),
  (612, 'Leap away, you will catch it', 12, -10, -2, 'disturbed'),
  (612, 'Leaping is for swans', -8, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (712, 12, 7, '0', 84, 'Your dragon wants to spend the winter holidays with its sweetheart''s family up in the cold north.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (712, 'Go, and be back for the new year', 10, -4, 4, 'happy'),
  (712, 'Invite them all here instead', 4, 4, 2, 'happy'),
  (712, 'Holidays are for family at home', -12, 2, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (812, 12, 8, '0', 96, 'The village asks your dragon to light the great bonfire that sees the old year out.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (812, 'Light it with the biggest flame ever', 12, -6, -4, 'happy'),
  (812, 'Light it on the stroke of midnight', 4, 0, 8, 'happy'),
  (812, 'Let the youngest dragon light it', -4, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (912, 12, 9, '0', 108, 'Your dragon wants to deliver presents to every cave in the valley on the longest night of the year.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (912, 'Every cave, through the whole night', 12, -12, 2, 'sick'),
  (912, 'The farthest caves only; others walk', 6, -2, 4, 'happy'),
  (912, 'Deliver them the morning after', -4, 4, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1012, 12, 10, '0', 120, 'Your elder dragon wants to give its whole treasure hoard to the village children as New Year gifts.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1012, 'Help it wrap every last coin', 14, -2, -4, 'happy'),
  (1012, 'Give half, keep half for its old age', 4, 2, 6, 'happy'),
  (1012, 'Talk it out of the idea', -10, 0, 4, 'angry');

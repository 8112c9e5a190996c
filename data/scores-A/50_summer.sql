-- Domain A, July and August: ordinary summer months. Heat, lakes and long evenings, the fair and the
-- orchards, summer storms.

-- July

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (207, 7, 2, '0', 19, 'It is scorching outside, and your little dragon wants to spend the whole day asleep in the cold cellar.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (207, 'A nap among the turnips is fine', 8, -3, -2, 'happy'),
  (207, 'Fill a tub in the shade for it', 6, 6, 0, 'happy'),
  (207, 'Out for lunch, no arguments', -8, 2, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (307, 7, 3, '0', 31, 'First swimming lesson at the lake, and your dragon is terrified that the water will put out its fire.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (307, 'Paddle in the shallows with it', 6, 4, 2, 'happy'),
  (307, 'Prove it with a candle in a jar', 2, 0, 6, 'happy'),
  (307, 'Skip swimming this summer', 4, -4, -4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (407, 7, 4, '0', 43, 'A night under the stars with its friends, right at the far end of the meadow: may your dragon go?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (407, 'Yes, with a lantern and blankets', 12, -2, -4, 'happy'),
  (407, 'Camp in the garden where you can hear', 4, 2, 6, 'happy'),
  (407, 'Not until it is older', -10, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (507, 7, 5, '0', 55, 'Your youngster wants to fly to the seaside with its friends for a whole week, with no grown-up along.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (507, 'Three days, and a message each night', 6, 0, 6, 'happy'),
  (507, 'The whole week, off you go', 14, -6, -8, 'happy'),
  (507, 'Only if you come along too', -10, 4, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (607, 7, 6, '0', 67, 'Hours on the hot rocks have left your dragon''s scales pale and dry, and it shows no sign of moving.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (607, 'Call it into the shade for cool water', -2, 8, 4, 'sad'),
  (607, 'Rub in some aloe and let it stay', 6, 2, -2, 'happy'),
  (607, 'It knows its own scales; leave it', 8, -10, -4, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (707, 7, 7, '0', 79, 'A forest fire has broken out on the ridge, and your dragon wants to help the fire crews beat it back.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (707, 'Carry water from the lake all day', 8, -12, 8, 'sick'),
  (707, 'Help clear a firebreak, then rest', 4, -4, 6, 'happy'),
  (707, 'Stay home; the smoke is dangerous', -8, 6, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (807, 7, 8, '0', 91, 'Your dragon wants a summer job hauling logs for the sawmill, which pays well but is heavy work.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (807, 'Take it and work the long shifts', 4, -10, 10, 'sick'),
  (807, 'Take it for mornings only', 6, -2, 4, 'happy'),
  (807, 'Enjoy the summer off instead', 8, 4, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (907, 7, 9, '0', 103, 'The village hatchlings want swimming lessons from your dragon, every afternoon of the holidays.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (907, 'Teach them every single afternoon', 10, -6, 6, 'happy'),
  (907, 'Twice a week, with a lifeguard', 4, 2, 4, 'happy'),
  (907, 'Point them to the swimming teacher', -6, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1007, 7, 10, '0', 115, 'Your old dragon wants to fly up to the cold mountain lake where it hatched, one more time.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1007, 'Go together, resting on every peak', 12, -4, 2, 'happy'),
  (1007, 'It can make the trip alone', 10, -12, -6, 'sick'),
  (1007, 'Bring it a jar of the lake''s water', -4, 4, 4, 'sad');

-- August

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (208, 8, 2, '0', 20, 'A summer thunderstorm rolls in, and your little one has hidden itself in the wardrobe.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (208, 'Sit in the wardrobe with it', 10, 0, -4, 'happy'),
  (208, 'Count the seconds after each flash', 4, 0, 4, 'disturbed'),
  (208, 'Coax it out for supper', -6, 4, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (308, 8, 3, '0', 32, 'The orchard is heavy with ripe plums, and your dragon has eaten a whole tree''s worth before noon.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (308, 'Let it sleep it off in the hammock', 6, -8, -4, 'vomitted'),
  (308, 'Give it a basket to fill for others', -2, 2, 8, 'happy'),
  (308, 'Ban it from the orchard for a week', -8, 6, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (408, 8, 4, '0', 44, 'Nine goes at the ring toss at the summer fair, and nine misses. Your dragon wants just one more try.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (408, 'One last coin, then home', 4, 0, 4, 'happy'),
  (408, 'As many goes as it takes', 10, 0, -10, 'happy'),
  (408, 'Teach it that the game is rigged', -6, 0, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (508, 8, 5, '0', 56, 'Lessons start again soon, and your dragon has not so much as opened its summer reading.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (508, 'One chapter each evening', -2, 0, 8, 'sad'),
  (508, 'Read it aloud together outside', 6, 2, 4, 'happy'),
  (508, 'It can catch up when school starts', 10, 0, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (608, 8, 6, '0', 68, 'Your dragon wants to race the wind dragons at the summer fair, for a silver bell and a basket of pears.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (608, 'Train with it every evening', 6, 4, 6, 'happy'),
  (608, 'Race, and fly flat out from the start', 12, -8, -2, 'disturbed'),
  (608, 'Those racers are far too rough', -8, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (708, 8, 7, '0', 80, 'The farmers ask your dragon to help carry the harvest sheaves in the hottest week of the year.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (708, 'Work from dawn till the heat sets in', 2, -2, 8, 'happy'),
  (708, 'Work straight through the noon sun', 4, -12, 10, 'sick'),
  (708, 'Say it has plans at the lake', 8, 4, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (808, 8, 8, '0', 92, 'A drought has dried the wells. Your dragon could fly to the far lake for water each day, a long, tiring trip.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (808, 'Fly out every single day', 6, -12, 8, 'sick'),
  (808, 'Take turns with the other dragons', 4, -2, 4, 'happy'),
  (808, 'Dig a new well with its claws', -4, -6, 2, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (908, 8, 9, '0', 104, 'An injured hawk lay by the road, and your dragon has carried it home to nurse it in the cave.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (908, 'Help it splint the wing', 10, -2, 4, 'happy'),
  (908, 'Take the hawk to the healer', 2, 2, 6, 'happy'),
  (908, 'Let nature take its course', -10, 0, -4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1008, 8, 10, '0', 116, 'Shooting stars are falling all week, and your elder dragon wants to stay up every night to watch.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1008, 'Watch every night, wrapped up warm', 12, -8, -2, 'happy'),
  (1008, 'Pick the clearest night of the week', 6, 2, 4, 'happy'),
  (1008, 'Old bones need their sleep', -8, 6, 2, 'angry');

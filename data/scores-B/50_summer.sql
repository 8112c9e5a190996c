-- Domain B, July and August: ordinary summer months. Heat, lakes and long evenings, the fair and the
-- orchards, summer storms.

-- July

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (207, 7, 2, '0', 19, 'Heatwave! Your little dragon has discovered the cellar is the coolest spot around and plans to live there now.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (207, 'Fine, nap among the turnips', 8, -3, -2, 'happy'),
  (207, 'A tub of water in the shade', 6, 6, 0, 'happy'),
  (207, 'Lunch upstairs. Non-negotiable', -8, 2, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (307, 7, 3, '0', 31, 'Swimming lesson number one, and your dragon is convinced the lake will snuff out its flame for good.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (307, 'Splash about in the shallows together', 6, 4, 2, 'happy'),
  (307, 'Candle-in-a-jar science lesson', 2, 0, 6, 'happy'),
  (307, 'Forget swimming this year', 4, -4, -4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (407, 7, 4, '0', 43, 'Sleepover under the stars with friends, at the very far end of the meadow. Your dragon is already packed.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (407, 'Yes, with a lantern and blankets', 12, -2, -4, 'happy'),
  (407, 'Garden camping, within earshot', 4, 2, 6, 'happy'),
  (407, 'Not till it is older', -10, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (507, 7, 5, '0', 55, 'Seaside trip! A whole week, just your youngster and its friends, no grown-ups in sight.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (507, 'Three days, and a note each night', 6, 0, 6, 'happy'),
  (507, 'A whole week, have fun', 14, -6, -8, 'happy'),
  (507, 'Only if you tag along', -10, 4, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (607, 7, 6, '0', 67, 'Your dragon has been baking on the hot rocks for hours, and its scales are going chalky and dry.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (607, 'Shade and cool water, right now', -2, 8, 4, 'sad'),
  (607, 'Aloe rub, then back to basking', 6, 2, -2, 'happy'),
  (607, 'Its scales, its business', 8, -10, -4, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (707, 7, 7, '0', 79, 'Smoke on the ridge: a forest fire, and your dragon wants to help the crews fight it.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (707, 'Ferry lake water all day long', 8, -12, 8, 'sick'),
  (707, 'Dig a firebreak, then rest', 4, -4, 6, 'happy'),
  (707, 'Stay put; that smoke is nasty', -8, 6, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (807, 7, 8, '0', 91, 'The sawmill is hiring log haulers for the summer. Great pay, seriously heavy lifting.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (807, 'Sign up for the long shifts', 4, -10, 10, 'sick'),
  (807, 'Mornings only, thanks', 6, -2, 4, 'happy'),
  (807, 'Summer is for lazing about', 8, 4, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (907, 7, 9, '0', 103, 'Swimming lessons from the big dragon: every hatchling in the village wants them, every afternoon.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (907, 'Every afternoon of the holidays', 10, -6, 6, 'happy'),
  (907, 'Twice a week, lifeguard present', 4, 2, 4, 'happy'),
  (907, 'Try the real swimming teacher', -6, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1007, 7, 10, '0', 115, 'One more trip to the cold mountain lake where it hatched: that is all the old dragon wants this summer.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1007, 'Go together, resting at each peak', 12, -4, 2, 'happy'),
  (1007, 'Let it fly there solo', 10, -12, -6, 'sick'),
  (1007, 'Fetch it a jar of that lake water', -4, 4, 4, 'sad');

-- August

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (208, 8, 2, '0', 20, 'Thunder rumbling, lightning flashing, and the wardrobe door is shut from the inside. Guess who is in there.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (208, 'Squeeze in the wardrobe with it', 10, 0, -4, 'happy'),
  (208, 'Count the seconds after each flash', 4, 0, 4, 'disturbed'),
  (208, 'Tempt it out with supper', -6, 4, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (308, 8, 3, '0', 32, 'The plum trees are bursting, and by noon your dragon has eaten a tree''s worth of plums. An entire tree.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (308, 'Hammock, and let it sleep it off', 6, -8, -4, 'vomitted'),
  (308, 'Basket duty: pick for the neighbours', -2, 2, 8, 'happy'),
  (308, 'Orchard ban, one full week', -8, 6, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (408, 8, 4, '0', 44, 'Nine ring-toss attempts at the fair, nine defeats, and one very determined dragon who wants a tenth.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (408, 'One more coin, then we go', 4, 0, 4, 'happy'),
  (408, 'Keep the coins coming', 10, 0, -10, 'happy'),
  (408, 'Explain that the stall is a swindle', -6, 0, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (508, 8, 5, '0', 56, 'Summer reading list: untouched. Lessons start soon. Your dragon is suddenly very busy with nothing.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (508, 'One chapter a night', -2, 0, 8, 'sad'),
  (508, 'Read aloud together in the sun', 6, 2, 4, 'happy'),
  (508, 'It will catch up later', 10, 0, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (608, 8, 6, '0', 68, 'Fair race against the wind dragons! First prize is a silver bell and a basket of pears.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (608, 'Evening training sessions', 6, 4, 6, 'happy'),
  (608, 'Full speed from the gun', 12, -8, -2, 'disturbed'),
  (608, 'Those racers are far too rough', -8, 4, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (708, 8, 7, '0', 80, 'The farmers need sheaves carried in the hottest week of summer. Volunteers? Your dragon, maybe.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (708, 'Dawn till the heat kicks in', 2, -2, 8, 'happy'),
  (708, 'Straight through the noon sun', 4, -12, 10, 'sick'),
  (708, 'Suddenly remember the lake trip', 8, 4, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (808, 8, 8, '0', 92, 'The wells are dry. Your dragon could fly to the far lake for water every day, and it is a long haul.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (808, 'Daily water runs, no matter what', 6, -12, 8, 'sick'),
  (808, 'Share the runs with other dragons', 4, -2, 4, 'happy'),
  (808, 'Claw out a brand new well', -4, -6, 2, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (908, 8, 9, '0', 104, 'Rescue mission: your dragon found a hawk with a hurt wing and wants to nurse it in the cave.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (908, 'Splint the wing together', 10, -2, 4, 'happy'),
  (908, 'Off to the healer with the hawk', 2, 2, 6, 'happy'),
  (908, 'Nature knows best, leave it', -10, 0, -4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1008, 8, 10, '0', 116, 'A week of shooting stars, and the old dragon wants to be up for every single one of them.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1008, 'Every night, tucked in blankets', 12, -8, -2, 'happy'),
  (1008, 'Just the clearest night', 6, 2, 4, 'happy'),
  (1008, 'Old bones need sleep. Bed', -8, 6, 2, 'angry');

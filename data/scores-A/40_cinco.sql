-- Domain A, May and June: the Cinco months. Fiesta bands and parades, piñatas, chilli and the first heat.

-- May

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (205, 5, 2, '0', 17, 'The fiesta band is rehearsing next door, and every blast of the trumpets makes your little dragon tremble.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (205, 'Cover its ears with a woolly hat', 4, 2, 2, 'disturbed'),
  (205, 'Take it to meet the trumpet player', 10, 0, -4, 'happy'),
  (205, 'Ask the band to play somewhere else', -4, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (305, 5, 3, '0', 29, 'A piñata hangs in the square, and your dragon wants to burn it open instead of taking turns with the stick.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (305, 'Wait in line with the other children', -4, 0, 8, 'sad'),
  (305, 'One small puff when its turn comes', 8, 0, 2, 'happy'),
  (305, 'Torch the piñata, then', 10, -4, -10, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (405, 5, 4, '0', 41, 'Your dragon wants to march in the fiesta parade wearing a paper hat it has spent all week making.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (405, 'Sew ribbons on it to make it last', 12, 0, 0, 'happy'),
  (405, 'Parade, yes; the hat stays home', -6, 0, 6, 'sad'),
  (405, 'Practise the march every evening', 4, 4, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (505, 5, 5, '0', 53, 'The parade needs a dragon to pull the big float, and your youngster says it is far too cool for that.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (505, 'Tell it the village is counting on it', -6, 0, 10, 'angry'),
  (505, 'Let it ride on top instead of pulling', 10, 2, -4, 'happy'),
  (505, 'Pull the float alongside it yourself', 4, -4, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (605, 5, 6, '0', 65, 'Maracas have come into the house, and with them practice on the roof until long past midnight.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (605, 'Find it a teacher in the band', 8, 0, 4, 'happy'),
  (605, 'Only until the church bell rings nine', -2, 4, 6, 'sad'),
  (605, 'Buy a pair of earmuffs for yourself', 10, -6, -6, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (705, 5, 7, '0', 77, 'The fiesta committee wants your dragon to light the fireworks at the end of the parade.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (705, 'Agree, and practise with the fire master', 6, 2, 8, 'happy'),
  (705, 'Agree, and add a few flames of its own', 14, -8, -8, 'disturbed'),
  (705, 'Fireworks are too risky for scales', -8, 6, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (805, 5, 8, '0', 89, 'Your dragon has been asked to judge the fiesta chilli contest, and it has never tasted chilli in its life.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (805, 'A spoonful of each, with milk nearby', 6, -2, 4, 'happy'),
  (805, 'Finish every pot to be fair', 10, -14, 2, 'vomitted'),
  (805, 'Politely hand the job to the baker', -6, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (905, 5, 9, '0', 101, 'At the fiesta dance contest your dragon''s partner twists an ankle. Should your dragon dance on alone?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (905, 'Dance alone and win it for them both', 10, -4, -2, 'happy'),
  (905, 'Stay and look after the partner', -2, 4, 6, 'sad'),
  (905, 'Ask the judges for a later slot', 4, 0, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1005, 5, 10, '0', 113, 'Your old dragon wants to lead the fiesta parade as it did when it was young, though the route is very long.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1005, 'Lead the first street, then ride', 8, 0, 4, 'happy'),
  (1005, 'Lead it all the way to the plaza', 14, -12, -4, 'sick'),
  (1005, 'Watch from a shady balcony', -6, 6, 2, 'sad');

-- June

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (206, 6, 2, '0', 18, 'Your toddler tasted a red chilli at the fiesta stall and is now crying and breathing little flames.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (206, 'A cup of cold milk, sip by sip', 4, 8, 0, 'happy'),
  (206, 'Dunk its snout in the fountain', 6, -4, -4, 'disturbed'),
  (206, 'Tell it that is what grabbing gets', -8, 0, 8, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (306, 6, 3, '0', 30, 'Your dragon begs to stay up for the fiesta fireworks, hours past its bedtime.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (306, 'Watch them together from the roof', 12, -6, -2, 'happy'),
  (306, 'Nap first, then a wake-up for the show', 6, 2, 4, 'happy'),
  (306, 'Bed at the usual time, fireworks or not', -10, 6, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (406, 6, 4, '0', 42, 'The street musicians let your dragon drum along, and it drums straight through the drum skin.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (406, 'Pay for a new skin from its savings', -8, 0, 8, 'sad'),
  (406, 'Laugh and buy the band a drink', 8, 0, -6, 'happy'),
  (406, 'Show it how to drum softly', 4, 0, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (506, 6, 5, '0', 54, 'Twenty hungry rivals have entered the tamale-eating contest, and now your dragon has signed up too.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (506, 'Cheer it on to the last tamale', 12, -14, 0, 'vomitted'),
  (506, 'Agree on a limit before it starts', 4, -4, 6, 'happy'),
  (506, 'Withdraw its name quietly', -10, 4, 2, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (606, 6, 6, '0', 66, 'Your dragon wants to fly the fiesta banners high over the plaza, right in the midday heat.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (606, 'Fly them at sunset instead', 2, 4, 6, 'happy'),
  (606, 'Go at noon with a full water skin', 10, -6, 0, 'happy'),
  (606, 'Let the banners hang from the poles', -6, 6, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (706, 6, 7, '0', 78, 'A stall keeper offers your dragon a week of work roasting corn with its breath at the fiesta.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (706, 'Take it, and save half of the pay', 6, -4, 8, 'happy'),
  (706, 'Take it, and spend it on the fair', 12, -6, -4, 'happy'),
  (706, 'Its fire is not for hire', -6, 4, 0, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (806, 6, 8, '0', 90, 'After the fiesta the plaza is a sea of paper scraps, and the mayor asks your dragon to blow it clean.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (806, 'Sweep it up properly by hand', -4, 2, 8, 'sad'),
  (806, 'One mighty gust and call it done', 10, 0, -4, 'happy'),
  (806, 'Blow it all into the river', 6, -6, -8, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (906, 6, 9, '0', 102, 'The fiesta guitarist asks your dragon to sing a duet on stage, and it has never sung in front of anyone.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (906, 'Hum a few bars at home together first', 4, 2, 6, 'happy'),
  (906, 'Jump on stage and roar the chorus', 12, 0, -6, 'happy'),
  (906, 'Thank him, but say no', -8, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1006, 6, 10, '0', 114, 'A long hot fiesta night, and your elder dragon means to keep dancing until the sun comes up.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1006, 'Dance until midnight, then home', 6, 0, 6, 'happy'),
  (1006, 'Dance with it until sunrise', 14, -14, -2, 'sick'),
  (1006, 'Sit out the dances in the cool', -6, 6, 0, 'sad');

-- Domain B, March and April: the Easter months. Blossom and spring rain, painted eggs, rabbits and lambs.

-- March

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (203, 3, 2, '0', 15, 'Blossom season has arrived, and so has the pollen: every sneeze from your little one comes out as a fireball.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (203, 'Windows shut, indoor day', -6, 6, 3, 'sad'),
  (203, 'Nettle tea, sip by sip', 2, 8, -2, 'sick'),
  (203, 'Out you go, sneeze away', 9, -6, -3, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (303, 3, 3, '0', 27, 'Huge discovery in the hedge: speckled eggs! Your dragon has adopted them as siblings, sight unseen.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (303, 'Gently break the news: not siblings', -5, 0, 6, 'sad'),
  (303, 'Guard duty, from a polite distance', 8, 0, 2, 'happy'),
  (303, 'Sure, sit on them and keep them warm', 12, -2, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (403, 3, 4, '0', 39, 'Egg painting day, and the artist wants to dunk all ten claws into all ten paint pots. Simultaneously.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (403, 'One brush, one pot, one egg at a time', 2, 0, 7, 'happy'),
  (403, 'Dust sheets down, go wild', 12, -2, -5, 'happy'),
  (403, 'This year you paint, it watches', -8, 0, 3, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (503, 3, 5, '0', 51, 'Spring-clean time. The hoard of shiny junk in the corner is, apparently, not up for discussion.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (503, 'One corner a day, sorted together', 4, 2, 6, 'happy'),
  (503, 'The hoard stays. Shrug', 8, -4, -6, 'happy'),
  (503, 'Bin it all while it sleeps', -14, 4, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (603, 3, 6, '0', 63, 'Gale-force spring winds, a river gorge and a dragon who wants to loop the loop over it. Hmm.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (603, 'Meadow practice runs first', 4, 4, 6, 'happy'),
  (603, 'Go for it, you will watch', 12, -10, -2, 'disturbed'),
  (603, 'Grounded till the gales die down', -10, 6, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (703, 3, 7, '0', 75, 'Job offer: scare the crows off the farmer''s sprouts, every single morning, for a month.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (703, 'Accept, alarm set for dawn', -2, -4, 10, 'disturbed'),
  (703, 'Every other morning, deal', 4, 2, 4, 'happy'),
  (703, 'Decline; beauty sleep matters', 6, 6, -6, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (803, 3, 8, '0', 87, 'Lambing time, and the shepherds say your dragon''s shadow is sending the ewes into a panic.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (803, 'Take the long way round, sky-wise', -2, -4, 8, 'sad'),
  (803, 'Stroll over and meet the flock', 6, 2, 2, 'happy'),
  (803, 'It can fly where it likes', 8, 0, -10, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (903, 3, 9, '0', 99, 'The river is rising fast. Your dragon could plug it with boulders, but the water is ice cold.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (903, 'All-night dam building, go', 8, -14, 8, 'sick'),
  (903, 'Shifts with the villagers', 6, -4, 4, 'happy'),
  (903, 'Help move the villagers uphill', -2, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1003, 3, 10, '0', 111, 'The old one has a plan: a blossom tree for every year it has lived. That is a lot of digging.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1003, 'Spades out, all of them this week', 12, -8, 0, 'happy'),
  (1003, 'One tree a spring, every spring', 4, 2, 6, 'happy'),
  (1003, 'Hire the gardener for the digging', -4, 5, 2, 'sad');

-- April

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (204, 4, 2, '0', 16, 'Egg hunt chaos: your toddler dragon is sitting on a chocolate egg, waiting very patiently for it to hatch.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (204, 'Let it wait; it is deadly serious', 8, -2, -4, 'happy'),
  (204, 'Unwrap one and show the secret', 6, -4, 2, 'happy'),
  (204, 'Nudge it on to the next bush', -4, 3, 5, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (304, 4, 3, '0', 28, 'Carrot crime wave: the rabbits keep raiding your dragon''s vegetable patch, and it wants revenge.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (304, 'Fence-building day, the two of you', 4, 2, 6, 'happy'),
  (304, 'Let the great chase begin', 10, 4, -8, 'happy'),
  (304, 'Carrots for everyone, even rabbits', -6, 0, 3, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (404, 4, 4, '0', 40, 'Disaster: the chocolate eggs for the village hunt are gone. So are the foil wrappers. Guess who.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (404, 'Mint tea, then straight to bed', -2, 8, 0, 'vomitted'),
  (404, 'It pays for new ones, coin by coin', -8, 0, 9, 'angry'),
  (404, 'Ha! It was only chocolate', 8, -8, -6, 'vomitted');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (504, 4, 5, '0', 52, 'Rain, rain and more rain. One bored, cooped-up dragon is now snapping at anyone who walks past.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (504, 'Crack out the dusty board game', 6, 0, 4, 'happy'),
  (504, 'Out in the rain, go burn it off', 8, -8, -2, 'sick'),
  (504, 'Snap right back, see how it likes it', -10, 0, 2, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (604, 4, 6, '0', 64, 'New egg-hunt hiding spot proposed: the top of the church tower. Dragons only, apparently.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (604, 'Low roofs only, deal', 4, 0, 6, 'happy'),
  (604, 'Let it; a riddle for the kids', 10, -2, -6, 'happy'),
  (604, 'Ground level, same as ever', -6, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (704, 4, 7, '0', 76, 'Casting news: the children want your dragon as this year''s Easter bunny. Paper ears included.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (704, 'The biggest ears in history', 12, 0, -2, 'happy'),
  (704, 'Yes, once the chores are done', 2, 0, 8, 'happy'),
  (704, 'Dragons make rubbish bunnies', -8, 2, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (804, 4, 8, '0', 88, 'Spring fair opening: your dragon gets to roll the giant painted egg down the hill. Big moment.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (804, 'Roll it with an almighty roar', 12, -2, -4, 'happy'),
  (804, 'Clear the path of kids first', 4, 4, 6, 'happy'),
  (804, 'Let the mayor have the honour', -6, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (904, 4, 9, '0', 100, 'A youngster from the hills wants flying lessons. In the April storms. From your dragon.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (904, 'Lessons in the calm patches', 6, 2, 6, 'happy'),
  (904, 'Straight into the thunder, woo', 10, -12, -4, 'disturbed'),
  (904, 'Send it home to its own elders', -6, 4, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1004, 4, 10, '0', 112, 'The old dragon hid the eggs for the hunt. Where? Excellent question. It has no idea.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1004, 'Search party: every bush, together', 10, -2, 2, 'happy'),
  (1004, 'Call it a very advanced egg hunt', 6, 2, -4, 'happy'),
  (1004, 'Sneak out and buy replacements', -8, 4, 4, 'sad');

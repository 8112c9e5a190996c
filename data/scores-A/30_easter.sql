-- Domain A, March and April: the Easter months. Blossom and spring rain, painted eggs, rabbits and lambs.

-- March

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (203, 3, 2, '0', 15, 'The first blossoms are out, and your little one keeps sneezing fire at the pollen.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (203, 'Keep it indoors until the wind drops', -6, 6, 3, 'sad'),
  (203, 'Brew it a mild nettle tea', 2, 8, -2, 'sick'),
  (203, 'Play on, sneezes and all', 9, -6, -3, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (303, 3, 3, '0', 27, 'There is a nest of speckled eggs in the hedge, and your dragon is sure they are its new brothers and sisters.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (303, 'Explain whose eggs they really are', -5, 0, 6, 'sad'),
  (303, 'Let it keep watch from a distance', 8, 0, 2, 'happy'),
  (303, 'Let it sit on them to keep them warm', 12, -2, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (403, 3, 4, '0', 39, 'Egg painting day: your dragon wants to dip its claws into every paint pot at once.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (403, 'Hand it a brush and one pot at a time', 2, 0, 7, 'happy'),
  (403, 'Spread out old sheets and let it go', 12, -2, -5, 'happy'),
  (403, 'Paint the eggs yourself this year', -8, 0, 3, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (503, 3, 5, '0', 51, 'Spring cleaning, and your young dragon flatly refuses to sort through its hoard of shiny things.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (503, 'Sort it together, one corner a day', 4, 2, 6, 'happy'),
  (503, 'Leave the hoard as it is', 8, -4, -6, 'happy'),
  (503, 'Clear it out while it is asleep', -14, 4, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (603, 3, 6, '0', 63, 'The spring winds are strong, and your dragon wants to try a loop over the river gorge.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (603, 'Practise over the meadow first', 4, 4, 6, 'happy'),
  (603, 'Try it now, with you watching', 12, -10, -2, 'disturbed'),
  (603, 'Ground it until the gales pass', -10, 6, 4, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (703, 3, 7, '0', 75, 'A farmer asks your dragon to keep the crows off the new sprouts, every morning for a month.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (703, 'Take the job and rise at dawn', -2, -4, 10, 'disturbed'),
  (703, 'Take mornings on alternate days', 4, 2, 4, 'happy'),
  (703, 'Turn it down; it needs its rest', 6, 6, -6, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (803, 3, 8, '0', 87, 'Lambing has begun, and the shepherds say your dragon''s shadow is frightening the ewes.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (803, 'Fly the long way round the fields', -2, -4, 8, 'sad'),
  (803, 'Visit on foot so the flock knows it', 6, 2, 2, 'happy'),
  (803, 'The sky belongs to everyone', 8, 0, -10, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (903, 3, 9, '0', 99, 'Spring floods threaten the lower village. Your dragon could dam the stream with boulders, but the water is icy.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (903, 'Build the dam through the night', 8, -14, 8, 'sick'),
  (903, 'Work in shifts with the villagers', 6, -4, 4, 'happy'),
  (903, 'Help them carry their things uphill', -2, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1003, 3, 10, '0', 111, 'Your elder dragon wants to plant a blossom tree for every year of its long life.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1003, 'Plant them all with it this week', 12, -8, 0, 'happy'),
  (1003, 'Plant one now and one each spring', 4, 2, 6, 'happy'),
  (1003, 'Ask the gardener to do the digging', -4, 5, 2, 'sad');

-- April

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (204, 4, 2, '0', 16, 'The egg hunt is on, and your toddler dragon keeps sitting on the chocolate eggs to hatch them.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (204, 'Wait with it; it is very serious', 8, -2, -4, 'happy'),
  (204, 'Show it what is inside one', 6, -4, 2, 'happy'),
  (204, 'Move it on to find more eggs', -4, 3, 5, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (304, 4, 3, '0', 28, 'Rabbits keep stealing the carrots your dragon planted, and it wants to chase every last one of them.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (304, 'Build a little fence together', 4, 2, 6, 'happy'),
  (304, 'Let it chase them round the field', 10, 4, -8, 'happy'),
  (304, 'Share the carrots with the rabbits', -6, 0, 3, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (404, 4, 4, '0', 40, 'The chocolate eggs for the village egg hunt have vanished, foil wrappers and all. Someone looks guilty.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (404, 'Mint tea and an early night', -2, 8, 0, 'vomitted'),
  (404, 'Make it help buy new ones', -8, 0, 9, 'angry'),
  (404, 'Laugh it off; it was only chocolate', 8, -8, -6, 'vomitted');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (504, 4, 5, '0', 52, 'April showers every single day: your dragon is bored stiff indoors and snapping at everyone.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (504, 'Teach it an old board game', 6, 0, 4, 'happy'),
  (504, 'Send it out to fly in the rain', 8, -8, -2, 'sick'),
  (504, 'Snap back at it, just once', -10, 0, 2, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (604, 4, 6, '0', 64, 'Only a dragon could reach the top of the church tower, and that is just where yours wants to hide the eggs.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (604, 'Only on the lowest roofs', 4, 0, 6, 'happy'),
  (604, 'Up it goes; the young need a riddle', 10, -2, -6, 'happy'),
  (604, 'Hide them on the ground like before', -6, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (704, 4, 7, '0', 76, 'The children ask your dragon to play the Easter bunny this year, with paper ears and all.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (704, 'Help it make the biggest ears ever', 12, 0, -2, 'happy'),
  (704, 'Yes, after the spring chores', 2, 0, 8, 'happy'),
  (704, 'Say a dragon makes a poor bunny', -8, 2, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (804, 4, 8, '0', 88, 'Your dragon has been asked to roll the giant painted egg down the hill to open the spring fair.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (804, 'Roll it with a great roar', 12, -2, -4, 'happy'),
  (804, 'Check the path for children first', 4, 4, 6, 'happy'),
  (804, 'Let the mayor roll it instead', -6, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (904, 4, 9, '0', 100, 'A young dragon from the hills wants your dragon to teach it to fly through the April storms.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (904, 'Teach it in the calm between storms', 6, 2, 6, 'happy'),
  (904, 'Fly it straight into the thunder', 10, -12, -4, 'disturbed'),
  (904, 'Send it to its own elders', -6, 4, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1004, 4, 10, '0', 112, 'Your elder dragon hid eggs for the village children and cannot remember where it put half of them.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1004, 'Search every bush together', 10, -2, 2, 'happy'),
  (1004, 'Tell the children it is a harder hunt', 6, 2, -4, 'happy'),
  (1004, 'Quietly buy new eggs for them', -8, 4, 4, 'sad');

-- Domain A question bank, first part: the dragon's first year out of the shell. The age lookup asks for
-- the months since hatching plus one, so age 1 is the first question after the egg cracks and age 12 the
-- last one before the dragon reaches level 2; month and question_level stay 0 so that the month lookup
-- never picks these. next_question_id chains the year in order.
--
-- Each answer moves happiness, health and obedience by -20..20 and shows the reaction in outcome.

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (101, 0, 0, '1', 1, '102', 'On its very first morning your hatchling turns up its nose at the fruit you offer. What do you do?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (101, 'Mash it into a warm porridge', 4, 8, 0, 'happy'),
  (101, 'Nothing else until it eats the fruit', -8, -4, 6, 'sad'),
  (101, 'Tempt it with a drop of honey', 9, -5, -3, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (102, 0, 0, '2', 2, '103', 'The little one squeals every night until somebody sits beside the nest. How do you answer it?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (102, 'Sit with it until it dozes off', 10, 2, -6, 'happy'),
  (102, 'Tuck a warm stone into the nest', 3, 5, 2, 'happy'),
  (102, 'Let it cry itself to sleep', -10, -2, 8, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (103, 0, 0, '3', 3, '104', 'New teeth are coming through, and it has already chewed two chair legs to splinters.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (103, 'Give it a cold antler to gnaw', 6, 6, -2, 'happy'),
  (103, 'Tap its snout and say a firm no', -6, 0, 9, 'angry'),
  (103, 'Chairs can be mended; chew away', 10, -5, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (104, 0, 0, '4', 4, '105', 'It sneezed its first spark and singed the curtains, and now it looks terribly proud of itself.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (104, 'Cheer, then take the curtains down', 12, 0, -6, 'happy'),
  (104, 'Show it how to sneeze outdoors', 2, 3, 7, 'happy'),
  (104, 'Douse it with the water jug', -10, -5, 4, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (105, 0, 0, '5', 5, '106', 'Off the edge of the nest again! It keeps leaping and flapping wings that are still far too small.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (105, 'Hold it up so it can feel the air', 9, 2, 2, 'happy'),
  (105, 'Pile cushions below the nest', 6, 5, -4, 'happy'),
  (105, 'Keep it in until the wings grow', -9, 6, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (106, 0, 0, '6', 6, '107', 'Bath night, and the hatchling is hiding under the bed, hissing at the tub.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (106, 'Skip the bath, just this once', 8, -6, -5, 'happy'),
  (106, 'Float its toy boat in the water', 5, 6, 1, 'happy'),
  (106, 'Pull it out and scrub it clean', -10, 7, 5, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (107, 0, 0, '7', 7, '108', 'The neighbour''s cat came to sniff at the nest, and your dragon puffed smoke right in its face.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (107, 'Praise it for guarding the house', 9, 0, -4, 'happy'),
  (107, 'Introduce the two of them slowly', 3, 1, 6, 'happy'),
  (107, 'Keep the cat out of the garden', -3, 3, -1, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (108, 0, 0, '8', 8, '109', 'Its baby scales are flaking off, and it scratches at them until they bleed. What helps most?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (108, 'Rub in soothing oil every night', 4, 10, -2, 'happy'),
  (108, 'Tie soft mittens over its claws', -8, 8, 4, 'angry'),
  (108, 'Leave it be; the itch will pass', 2, -10, 0, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (109, 0, 0, '9', 9, '110', 'A tantrum at the market: your dragon wants the shiny brass bell and is rolling in the dust.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (109, 'Buy the bell to end the scene', 10, 0, -10, 'happy'),
  (109, 'Carry it home without the bell', -8, 0, 8, 'angry'),
  (109, 'Promise the bell for a week of help', 2, 1, 6, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (110, 0, 0, '10', 10, '111', 'Rain is pouring down, and your hatchling wants to splash in every puddle in the yard.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (110, 'Pull on your boots and splash along', 12, -6, 0, 'happy'),
  (110, 'Out it goes, in a little oilskin coat', 6, 0, 2, 'happy'),
  (110, 'Keep it dry beside the fire', -8, 5, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (111, 0, 0, '11', 11, '112', 'The kettle whistles, and so does your dragon: it has started copying every sound it hears.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (111, 'Teach it to answer to its own name', 4, 0, 8, 'happy'),
  (111, 'Whistle back and make it a game', 10, 1, -4, 'happy'),
  (111, 'Hush it whenever it starts', -8, 0, 5, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (112, 0, 0, '12', 12, '0', 'A whole year out of the shell! How will you mark your dragon''s first hatch-day?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (112, 'Bake a giant berry cake, all for it', 14, -8, 0, 'vomitted'),
  (112, 'A long flight together over the hills', 8, 6, -2, 'happy'),
  (112, 'A quiet day, just like any other', -6, 2, 4, 'sad');

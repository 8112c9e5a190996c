-- Domain B question bank, first part: the dragon's first year out of the shell. The age lookup asks for
-- the months since hatching plus one, so age 1 is the first question after the egg cracks and age 12 the
-- last one before the dragon reaches level 2; month and question_level stay 0 so that the month lookup
-- never picks these. next_question_id chains the year in order.
--
-- Each answer moves happiness, health and obedience by -20..20 and shows the reaction in outcome.
--
-- Domain B asks the same questions as domain A in a brisker, teasing voice: ids, ages, months, levels,
-- care changes and reactions are those of domain A, so the two domains compare the wording alone.

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (101, 0, 0, '1', 1, '102', 'Breakfast stand-off, day one: the hatchling sniffs the fruit and glares at you as if you had insulted its ancestors.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (101, 'Porridge it is, warm and mushy', 4, 8, 0, 'happy'),
  (101, 'Fruit or nothing, little one', -8, -4, 6, 'sad'),
  (101, 'Bribe it with a lick of honey', 9, -5, -3, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (102, 0, 0, '2', 2, '103', 'Every night the same siren: a squeal from the nest that stops only when someone is sitting right next to it.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (102, 'Pull up a stool and hum till it snores', 10, 2, -6, 'happy'),
  (102, 'Hot stone in the nest, lights out', 3, 5, 2, 'happy'),
  (102, 'Earplugs in; it will learn', -10, -2, 8, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (103, 0, 0, '3', 3, '104', 'Teething season! Two chair legs down, one table to go, and the little beast is eyeing the door frame.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (103, 'Hand over a frozen antler', 6, 6, -2, 'happy'),
  (103, 'Boop the snout: no chewing', -6, 0, 9, 'angry'),
  (103, 'Chairs are overrated anyway', 10, -5, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (104, 0, 0, '4', 4, '105', 'Achoo, whoosh, smoke: its first spark just toasted the curtains, and the culprit is beaming with pride.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (104, 'Applaud, then rescue the curtains', 12, 0, -6, 'happy'),
  (104, 'Sneeze lessons, out in the yard', 2, 3, 7, 'happy'),
  (104, 'Water jug, straight over the head', -10, -5, 4, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (105, 0, 0, '5', 5, '106', 'Another flying leap off the nest rim, on wings about the size of teaspoons. Brave, or just a bit daft?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (105, 'Lift it high so it feels the wind', 9, 2, 2, 'happy'),
  (105, 'Build a crash pad of pillows', 6, 5, -4, 'happy'),
  (105, 'House arrest until the wings catch up', -9, 6, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (106, 0, 0, '6', 6, '107', 'Tub filled, towel ready, dragon gone. There is a hissing noise coming from under the bed.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (106, 'Bath cancelled, our little secret', 8, -6, -5, 'happy'),
  (106, 'Launch the toy boat and wait', 5, 6, 1, 'happy'),
  (106, 'Drag it out by the tail and scrub', -10, 7, 5, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (107, 0, 0, '7', 7, '108', 'The cat next door came snooping round the nest and got a faceful of smoke. Your hatchling looks thrilled.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (107, 'Good guard! Extra cuddle', 9, 0, -4, 'happy'),
  (107, 'Arrange a polite meeting of noses', 3, 1, 6, 'happy'),
  (107, 'Cat-proof the garden gate', -3, 3, -1, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (108, 0, 0, '8', 8, '109', 'Old baby scales are peeling off like wallpaper, and it scratches until the skin goes raw.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (108, 'Oil rub every night, no skipping', 4, 10, -2, 'happy'),
  (108, 'Mittens on those claws, sorry', -8, 8, 4, 'angry'),
  (108, 'Scratch away; it sorts itself out', 2, -10, 0, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (109, 0, 0, '9', 9, '110', 'Meltdown in aisle three: your dragon wants the shiny brass bell and is now lying flat in the market dust.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (109, 'Fine, the bell, just stop the wailing', 10, 0, -10, 'happy'),
  (109, 'Scoop it up and march home, bell-less', -8, 0, 8, 'angry'),
  (109, 'Bell after a week of good deeds', 2, 1, 6, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (110, 0, 0, '10', 10, '111', 'It is bucketing down, and a small scaly someone has its nose pressed to the window, eyeing the puddles.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (110, 'Wellies on, cannonball into the puddle', 12, -6, 0, 'happy'),
  (110, 'Tiny raincoat, quick splash', 6, 0, 2, 'happy'),
  (110, 'Fireside story time, puddles can wait', -8, 5, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (111, 0, 0, '11', 11, '112', 'The hatchling now does a perfect kettle whistle. And door creak. And the goat. All day long.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (111, 'Drill it on its own name instead', 4, 0, 8, 'happy'),
  (111, 'Whistle duets, twice a day', 10, 1, -4, 'happy'),
  (111, 'Shush! Every single time', -8, 0, 5, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, next_question_id, question)
VALUES (112, 0, 0, '12', 12, '0', 'One year out of the egg! The hatch-day plan needs deciding, and your dragon has opinions.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (112, 'The biggest berry cake in the land', 14, -8, 0, 'vomitted'),
  (112, 'A sky tour over the hills, just you two', 8, 6, -2, 'happy'),
  (112, 'Hatch-day? Never heard of it', -6, 2, 4, 'sad');

-- Domain B, January and February: the Valentine months. Paper hearts, cards and sweets, in the last of
-- the winter cold. One question per dragon level 2 to 10 for each month; age stays "0" so that the age
-- lookup never picks them. question_order runs through the dragon's life: level first, then month.

-- January

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (201, 1, 2, '0', 13, 'Paper hearts on every door in the village, and one small dragon who thinks they look absolutely delicious.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (201, 'One nibble, then paws off', 6, -3, 3, 'happy'),
  (201, 'Apple hearts, sliced while it waits', 8, 6, -2, 'happy'),
  (201, 'Peel it off the door, literally', -7, 2, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (301, 1, 3, '0', 25, 'Plot twist: the kid from the next cave handed your dragon a heart-shaped pebble. Now it must give something back.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (301, 'Polish up its finest shiny rock', 9, 0, 3, 'happy'),
  (301, 'Pie delivery, by air, together', 7, 4, -3, 'happy'),
  (301, 'Saying thanks costs nothing. Done', -6, 0, 5, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (401, 1, 4, '0', 37, 'Marshmallow hearts for the whole class, roasted by dragon breath. What could possibly go wrong?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (401, 'Go ahead, with you on bucket duty', 8, 2, 4, 'happy'),
  (401, 'Let the show-off show off', 12, -8, -6, 'happy'),
  (401, 'Flames indoors? Not on your life', -8, 3, 5, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (501, 1, 5, '0', 49, 'The best friend has a new flying buddy, and your dragon has been drooping round the house for days.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (501, 'Tea, a blanket and a listening ear', 8, 3, 0, 'happy'),
  (501, 'Chores! Nothing cures moping faster', -8, 0, 7, 'sad'),
  (501, 'Give the sulk some space', -2, -4, -3, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (601, 1, 6, '0', 61, 'Somebody is smitten with the sleek blue dragon across the valley. Hours of preening at the pond, every day.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (601, 'Draft the shy little note together', 12, 0, -2, 'happy'),
  (601, 'First the chores, then the romance', -6, 0, 8, 'angry'),
  (601, 'Rib it mercilessly at supper', 2, 0, -6, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (701, 1, 7, '0', 73, 'Lantern-lighting for the hearts festival, on the gustiest night of the winter. The village is asking for you.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (701, 'Yes, but bundled up in a scarf', 6, 3, 6, 'happy'),
  (701, 'Yes, and do every street twice', 10, -10, 8, 'sick'),
  (701, 'Raincheck till next year', -5, 6, -4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (801, 1, 8, '0', 85, 'Big news: your grown dragon and its sweetheart want to dig their own cave on the far side of the hill.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (801, 'Grab the shovels, let us dig', 14, -4, 2, 'happy'),
  (801, 'Wait for spring, lovebirds', -6, 5, 6, 'sad'),
  (801, 'Not yet; it still lives here', -14, 0, 10, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (901, 1, 9, '0', 97, 'The little ones are queuing round the block for lantern-light rides, and your dragon''s back is groaning.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (901, 'Every last rider, back or not', 10, -9, 4, 'happy'),
  (901, 'Three more, then a break', 4, 2, 5, 'happy'),
  (901, 'Ride''s closed, off home you go', -8, 8, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1001, 1, 10, '0', 109, 'The old-timer wants to visit the crag where it met its sweetheart long ago. Frost everywhere, mind.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1001, 'Blankets on, let us go together', 12, -4, 0, 'happy'),
  (1001, 'Wait for a kinder day', -4, 6, 4, 'sad'),
  (1001, 'Off it goes alone at first light', 8, -12, -6, 'sick');

-- February

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (202, 2, 2, '0', 14, 'Someone left chocolates on the doorstep. Your toddler dragon got there first, and the box is already open.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (202, 'The whole box is yours, kiddo', 12, -14, -6, 'vomitted'),
  (202, 'Trade one chocolate for a squeeze', 5, -2, 4, 'happy'),
  (202, 'Confiscate the box at once', -9, 4, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (302, 2, 3, '0', 26, 'Valentine cards for the whole class. Well, the whole class minus one dragon it cannot stand.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (302, 'Glue and glitter, one more card', -4, 0, 8, 'sad'),
  (302, 'A chat about being left out', 2, 0, 5, 'sad'),
  (302, 'Its cards, its rules', 8, 0, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (402, 2, 4, '0', 38, 'Homemade heart cookies, fired by dragon breath. Verdict: half golden, half charcoal briquettes.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (402, 'Munch a black one, grin bravely', 10, -6, 0, 'happy'),
  (402, 'Try again, this time in the oven', 4, 2, 5, 'happy'),
  (402, 'Soot first, cookies later', -6, 3, 7, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (502, 2, 5, '0', 50, 'Zero cards. Not one. Your dragon has retreated to the darkest corner of its cave with its tail over its nose.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (502, 'A secret card, slipped under the wing', 12, 0, -2, 'happy'),
  (502, 'Take it up for a sky-clearing flight', 6, 5, -4, 'happy'),
  (502, 'Cards are silly anyway, right?', -7, 0, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (602, 2, 6, '0', 62, 'Roses from a secret admirer at the nest! Your dragon plans a midnight search flight to unmask them.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (602, 'Go, but home before moonset', 10, -3, -4, 'happy'),
  (602, 'Detective work, in daylight', 3, 2, 5, 'happy'),
  (602, 'Midnight is for snoring. Bed', -10, 4, 7, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (702, 2, 7, '0', 74, 'A sunstone necklace for the sweetheart, nearly paid for. Nearly. A few coins short of romance.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (702, 'Loan granted, to be repaid', 10, 0, 3, 'happy'),
  (702, 'Earn it: firewood hauling awaits', 4, -6, 8, 'happy'),
  (702, 'Handmade gifts are sweeter', -2, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (802, 2, 8, '0', 86, 'Proposal plan: your dragon will ask for its sweetheart''s claw in front of everyone at the Valentine feast.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (802, 'Rehearse the speech till it shines', 8, 0, 6, 'happy'),
  (802, 'Maybe somewhere a bit quieter?', -3, 2, 4, 'sad'),
  (802, 'Wing it and hope for the best', 6, -2, -5, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (902, 2, 9, '0', 98, 'Moonlit Valentine flights over the frozen lake: every young couple in the village wants one.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (902, 'A slow loop for every single couple', 10, -10, 2, 'sick'),
  (902, 'Just the first few couples tonight', 4, -2, 4, 'happy'),
  (902, 'Here, borrow the sledge', -4, 4, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1002, 2, 10, '0', 110, 'The old dragon is going to the Valentine ball, and it is going to dance. Creaky joints be hanged.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1002, 'One waltz, then the comfy cushion', 8, -2, 4, 'happy'),
  (1002, 'Dance till the band packs up', 14, -12, -2, 'sick'),
  (1002, 'Sit tight and have the cake', -6, 4, 2, 'sad');

-- Domain B, September and October: the Halloween months. Harvest and morning fog, pumpkins, costumes,
-- sweets and a few honest frights.

-- September

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (209, 9, 2, '0', 21, 'The fog is back every morning, and your little one is sure it is full of ghosts. Big, hungry ones.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (209, 'Ghost patrol, paw in hand', 6, 2, 2, 'happy'),
  (209, 'Stay in until the fog burns off', -4, 2, 4, 'disturbed'),
  (209, 'Ghost hide-and-seek in the mist', 10, 0, -4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (309, 9, 3, '0', 33, 'First pumpkin, carved by claw, and your dragon insists on lighting it with its own flame.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (309, 'Go ahead, you hold the lid', 8, 0, 4, 'happy'),
  (309, 'Kitchen candle, thank you', -4, 2, 6, 'sad'),
  (309, 'Blast it as hard as it likes', 12, -4, -8, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (409, 9, 4, '0', 45, 'Harvest dance costume: a bat. Wings, check. Ears, missing. Your dragon is very serious about this.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (409, 'Stitch on some pointy ears', 10, 0, 2, 'happy'),
  (409, 'Go, but home by nine', 2, 2, 6, 'happy'),
  (409, 'The dance is for older dragons', -10, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (509, 9, 5, '0', 57, 'Your youngster has joined a club. It meets after dark. In the graveyard. Behind the old mill.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (509, 'Meet the members yourself first', -4, 0, 8, 'angry'),
  (509, 'Go on; it is only spooky stories', 10, -2, -6, 'happy'),
  (509, 'Offer the barn as a clubhouse', 6, 2, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (609, 9, 6, '0', 69, 'Giant pumpkin contest, and your dragon''s secret plan is to breathe on its pumpkin every night.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (609, 'Water and compost, like the rest', -4, 2, 8, 'sad'),
  (609, 'A gentle warm breath at dusk', 8, 0, 2, 'happy'),
  (609, 'Sleep curled round it, blazing', 10, -8, -6, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (709, 9, 7, '0', 81, 'Apple harvest deal: one basket for every tree your dragon shakes bare. Your dragon is doing sums.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (709, 'Shake the entire orchard today', 8, -10, 6, 'sick'),
  (709, 'Ten trees, fill the pantry', 4, 4, 4, 'happy'),
  (709, 'Shake one tree, eat the lot', 10, -6, -8, 'vomitted');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (809, 9, 8, '0', 93, 'Crows have seized the harvest barn, and the farmers want your dragon to evict them for good.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (809, 'One roar from the rafters', 6, 0, 6, 'happy'),
  (809, 'Chase them over three valleys', 10, -8, 0, 'happy'),
  (809, 'Scarecrows up, crows stay', -4, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (909, 9, 9, '0', 105, 'Ghost story night for the hatchlings. Your dragon knows some truly terrifying tales. Maybe too terrifying.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (909, 'Daytime tales only', 2, 0, 6, 'happy'),
  (909, 'The scariest one, by firelight', 12, -2, -6, 'disturbed'),
  (909, 'Silly ghosts, no screams', 6, 2, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1009, 9, 10, '0', 117, 'Autumn damp and old wings do not get on. The healer has a tonic. It tastes dreadful.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1009, 'A spoonful at breakfast, no moaning', -6, 10, 6, 'sick'),
  (1009, 'Sneak it into hot cider', 4, 6, -2, 'happy'),
  (1009, 'Skip it, stoke the fire', 8, -4, -4, 'happy');

-- October

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (210, 10, 2, '0', 22, 'First Halloween, first masks, first meltdown: the neighbours'' costumes have your toddler in floods of tears.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (210, 'Let it wear a mask too', 8, 0, 2, 'happy'),
  (210, 'Home early, hot cocoa', 4, 4, -2, 'sad'),
  (210, 'Stay out; it will toughen up', -8, 0, 6, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (310, 10, 3, '0', 34, 'Trick or treat! The plan: every door in the valley, and not a single one skipped.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (310, 'Our street and straight home', -4, 2, 8, 'sad'),
  (310, 'Every door; you lug the bag', 12, -6, -4, 'happy'),
  (310, 'Two streets and a lantern race', 6, 2, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (410, 10, 4, '0', 46, 'Halloween haul: one sack of sweets, larger than the dragon carrying it. It wants to eat it all tonight.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (410, 'Three tonight, the rest in a tin', 2, 4, 6, 'happy'),
  (410, 'Eat up, it is Halloween', 14, -14, -4, 'vomitted'),
  (410, 'Swap the sack for a toy', -4, 6, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (510, 10, 5, '0', 58, 'Halloween night plans: the haunted mill, a gang of friends, till dawn. Your youngster is asking nicely.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (510, 'Yes, if you inspect the mill first', 6, 0, 4, 'happy'),
  (510, 'Yes, and no questions asked', 12, -4, -8, 'disturbed'),
  (510, 'Party at ours instead', -4, 2, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (610, 10, 6, '0', 70, 'Halloween prank in progress: a bedsheet over the wings, one glide over the village, one giant ghost.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (610, 'Over the lit square only', 6, 0, 4, 'happy'),
  (610, 'Grab the scissors for eye holes', 12, -2, -6, 'happy'),
  (610, 'No. Someone will get hurt', -8, 2, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (710, 10, 7, '0', 82, 'Bonfire guard wanted for Halloween night, all night. The village has picked your dragon.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (710, 'Guard it till the last ember', 2, -8, 10, 'sick'),
  (710, 'Guard it until midnight', 4, 0, 6, 'happy'),
  (710, 'Trick or treat with friends', 10, 0, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (810, 10, 8, '0', 94, 'The haunted house your dragon built for the village children turned out truly, deeply terrifying.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (810, 'Scary is the point, keep it', 12, -2, -4, 'happy'),
  (810, 'Add a lit path for the little ones', 6, 0, 6, 'happy'),
  (810, 'Dial it back to pumpkins', -6, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (910, 10, 9, '0', 106, 'A hatchling is lost in the corn maze after dark and crying. Your dragon: search alone or rally the village?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (910, 'Dive in alone right away', 8, -6, -2, 'happy'),
  (910, 'Wake the village, search together', 2, 0, 8, 'disturbed'),
  (910, 'Light up the sky for the child', 6, -4, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1010, 10, 10, '0', 118, 'The old dragon''s pumpkin costume from last year no longer fits. Not even close. It is crushed.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1010, 'Sew a bigger pumpkin by morning', 12, -4, 0, 'happy'),
  (1010, 'Suggest the one-sheet ghost look', 4, 2, 4, 'happy'),
  (1010, 'Elders don''t need costumes', -8, 2, 2, 'sad');

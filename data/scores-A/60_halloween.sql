-- Domain A, September and October: the Halloween months. Harvest and morning fog, pumpkins, costumes,
-- sweets and a few honest frights.

-- September

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (209, 9, 2, '0', 21, 'Thick fog rolls in every morning now, and your little one is certain the garden is full of ghosts.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (209, 'Walk the garden together, paw in hand', 6, 2, 2, 'happy'),
  (209, 'Keep it in until the fog lifts', -4, 2, 4, 'disturbed'),
  (209, 'Play a game of ghost hide-and-seek', 10, 0, -4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (309, 9, 3, '0', 33, 'Its very first pumpkin, carved with its own claws! Now it wants to light it with its own flame.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (309, 'Yes, with you holding the lid', 8, 0, 4, 'happy'),
  (309, 'Use a candle from the kitchen', -4, 2, 6, 'sad'),
  (309, 'Let it breathe on it as hard as it can', 12, -4, -8, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (409, 9, 4, '0', 45, 'Your dragon wants to go to the harvest dance dressed as a bat, with wings it has already got.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (409, 'Stitch it some pointed ears', 10, 0, 2, 'happy'),
  (409, 'Go, but come home by nine', 2, 2, 6, 'happy'),
  (409, 'The dance is for older dragons', -10, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (509, 9, 5, '0', 57, 'Your youngster has joined a club that meets after dark in the old graveyard behind the mill.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (509, 'Meet the club yourself first', -4, 0, 8, 'angry'),
  (509, 'Let it go; it is only stories', 10, -2, -6, 'happy'),
  (509, 'Offer your barn as a meeting place', 6, 2, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (609, 9, 6, '0', 69, 'Giant pumpkin contest: your dragon wants to warm its pumpkin with fire every night so that it grows faster.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (609, 'Water and compost, like everyone else', -4, 2, 8, 'sad'),
  (609, 'A gentle warm breath at dusk', 8, 0, 2, 'happy'),
  (609, 'Sleep beside it and heat it all night', 10, -8, -6, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (709, 9, 7, '0', 81, 'The apple harvest is in: the farmer offers a basket of apples for every tree your dragon shakes clean.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (709, 'Shake the whole orchard today', 8, -10, 6, 'sick'),
  (709, 'Ten trees, and apples for the pantry', 4, 4, 4, 'happy'),
  (709, 'Shake one and eat the lot', 10, -6, -8, 'vomitted');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (809, 9, 8, '0', 93, 'Crows have taken over the harvest barn, and the farmers want your dragon to frighten them off for good.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (809, 'A single roar from the rafters', 6, 0, 6, 'happy'),
  (809, 'Chase them across three valleys', 10, -8, 0, 'happy'),
  (809, 'Hang scarecrows and leave them be', -4, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (909, 9, 9, '0', 105, 'Your dragon wants to tell ghost stories to the hatchlings, but some of them might get nightmares.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (909, 'Tell them in broad daylight', 2, 0, 6, 'happy'),
  (909, 'The scariest tale it knows, by firelight', 12, -2, -6, 'disturbed'),
  (909, 'Funny ghosts only, please', 6, 2, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1009, 9, 10, '0', 117, 'The autumn damp makes your elder dragon''s wings ache, and the healer offers a bitter tonic.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1009, 'A spoonful every morning, no fuss', -6, 10, 6, 'sick'),
  (1009, 'Hide it in warm cider', 4, 6, -2, 'happy'),
  (1009, 'Skip the tonic, stoke the fire', 8, -4, -4, 'happy');

-- October

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (210, 10, 2, '0', 22, 'Your toddler''s first Halloween: the neighbours'' masks have made it burst into tears.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (210, 'Find a mask for it to try on', 8, 0, 2, 'happy'),
  (210, 'Take it home early with cocoa', 4, 4, -2, 'sad'),
  (210, 'Stay out; it will get used to it', -8, 0, 6, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (310, 10, 3, '0', 34, 'Trick or treat! Your dragon wants to knock on every door in the valley before the night is over.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (310, 'Our street only, then home', -4, 2, 8, 'sad'),
  (310, 'Every door, and you carry the bag', 12, -6, -4, 'happy'),
  (310, 'Two streets and a lantern race home', 6, 2, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (410, 10, 4, '0', 46, 'Home from trick-or-treating with a sack of sweets bigger than itself, it wants to eat the lot tonight.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (410, 'Three tonight, the rest in a tin', 2, 4, 6, 'happy'),
  (410, 'It is Halloween: eat away', 14, -14, -4, 'vomitted'),
  (410, 'Swap the sack for a new toy', -4, 6, 0, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (510, 10, 5, '0', 58, 'Your youngster wants to spend Halloween night in the haunted mill with its friends.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (510, 'Yes, if you check the mill by day', 6, 0, 4, 'happy'),
  (510, 'Yes, no questions asked', 12, -4, -8, 'disturbed'),
  (510, 'Throw a Halloween party here instead', -4, 2, 6, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (610, 10, 6, '0', 70, 'Your dragon plans to drape a bedsheet over its wings and glide over the village as a ghost.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (610, 'Only over the square, where it is lit', 6, 0, 4, 'happy'),
  (610, 'Help cut the eye holes', 12, -2, -6, 'happy'),
  (610, 'Forbid it; someone could get hurt', -8, 2, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (710, 10, 7, '0', 82, 'The village wants your dragon to guard the great bonfire through Halloween night.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (710, 'Guard it until the last ember dies', 2, -8, 10, 'sick'),
  (710, 'Guard it until midnight', 4, 0, 6, 'happy'),
  (710, 'Go trick-or-treating with friends', 10, 0, -8, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (810, 10, 8, '0', 94, 'The haunted house your dragon is building for the village children has become very, very scary.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (810, 'Keep it scary; the children love it', 12, -2, -4, 'happy'),
  (810, 'Add a lit path for the little ones', 6, 0, 6, 'happy'),
  (810, 'Tone it right down to pumpkins', -6, 2, 4, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (910, 10, 9, '0', 106, 'A frightened hatchling is lost in the corn maze after dark. Should your dragon search alone or call for help?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (910, 'Search alone, right now', 8, -6, -2, 'happy'),
  (910, 'Rouse the village and search together', 2, 0, 8, 'disturbed'),
  (910, 'Light up the sky so the child can see', 6, -4, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1010, 10, 10, '0', 118, 'Your elder dragon wants to dress up as a pumpkin this Halloween, but it no longer fits the costume.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1010, 'Sew a bigger pumpkin overnight', 12, -4, 0, 'happy'),
  (1010, 'Suggest a ghost; one sheet will do', 4, 2, 4, 'happy'),
  (1010, 'Tell it elders need no costume', -8, 2, 2, 'sad');

-- Domain B, May and June: the Cinco months. Fiesta bands and parades, piñatas, chilli and the first heat.

-- May

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (205, 5, 2, '0', 17, 'The fiesta band is practising next door, and every trumpet blast sends your little dragon diving for cover.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (205, 'Woolly hat over the ears', 4, 2, 2, 'disturbed'),
  (205, 'Go and meet the trumpet player', 10, 0, -4, 'happy'),
  (205, 'Ask the band to practise elsewhere', -4, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (305, 5, 3, '0', 29, 'Piñata in the square! Your dragon has no time for sticks and queues and wants to flame it open instead.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (305, 'Back of the queue, like everyone', -4, 0, 8, 'sad'),
  (305, 'One tiny puff when its turn comes', 8, 0, 2, 'happy'),
  (305, 'Torch it, why not', 10, -4, -10, 'disturbed');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (405, 5, 4, '0', 41, 'Parade day, and your dragon has made itself a paper hat. It has worked on it all week. It is enormous.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (405, 'Ribbons on, built to last', 12, 0, 0, 'happy'),
  (405, 'March, yes; hat, no', -6, 0, 6, 'sad'),
  (405, 'Practise the parade steps nightly', 4, 4, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (505, 5, 5, '0', 53, 'The parade float needs pulling, and your youngster says that pulling floats is deeply uncool.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (505, 'Remind it the village needs it', -6, 0, 10, 'angry'),
  (505, 'It can ride on top instead', 10, 2, -4, 'happy'),
  (505, 'Pull beside it, side by side', 4, -4, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (605, 5, 6, '0', 65, 'Maracas have entered the household. So has rooftop practice, until well past midnight.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (605, 'Lessons from the band''s shaker', 8, 0, 4, 'happy'),
  (605, 'Nine o''clock curfew for maracas', -2, 4, 6, 'sad'),
  (605, 'Earmuffs for you, rattle on', 10, -6, -6, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (705, 5, 7, '0', 77, 'The fiesta committee needs someone to light the big fireworks, and they are looking at your dragon.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (705, 'Yes, after a lesson from the fire master', 6, 2, 8, 'happy'),
  (705, 'Yes, plus some extra flames of its own', 14, -8, -8, 'disturbed'),
  (705, 'Fireworks and scales don''t mix', -8, 6, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (805, 5, 8, '0', 89, 'Chilli contest judge needed, and your dragon has volunteered. It has never tasted chilli.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (805, 'A spoonful each, milk on standby', 6, -2, 4, 'happy'),
  (805, 'Every pot, every drop, to be fair', 10, -14, 2, 'vomitted'),
  (805, 'Pass the honour to the baker', -6, 4, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (905, 5, 9, '0', 101, 'Dance contest drama: your dragon''s partner has twisted an ankle. Go on solo or bow out?');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (905, 'Solo, and win it for two', 10, -4, -2, 'happy'),
  (905, 'Stay with the hurt partner', -2, 4, 6, 'sad'),
  (905, 'Ask the judges for a late slot', 4, 0, 2, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1005, 5, 10, '0', 113, 'Parade leader wanted. The old dragon led it every year when it was young, and it wants the job back.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1005, 'Lead one street, ride the rest', 8, 0, 4, 'happy'),
  (1005, 'The whole route, start to finish', 14, -12, -4, 'sick'),
  (1005, 'Cheer from a shady balcony', -6, 6, 2, 'sad');

-- June

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (206, 6, 2, '0', 18, 'Rookie mistake: your toddler grabbed a red chilli at a stall. Now it is crying and puffing tiny flames.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (206, 'Cold milk, one sip at a time', 4, 8, 0, 'happy'),
  (206, 'Snout in the fountain, quick', 6, -4, -4, 'disturbed'),
  (206, 'That is what grabbing gets you', -8, 0, 8, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (306, 6, 3, '0', 30, 'Fiesta fireworks tonight, long after bedtime, and someone is doing their very best pleading eyes.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (306, 'Rooftop seats for the two of you', 12, -6, -2, 'happy'),
  (306, 'Nap now, you will wake it for the show', 6, 2, 4, 'happy'),
  (306, 'Bedtime is bedtime. Sorry', -10, 6, 6, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (406, 6, 4, '0', 42, 'The street band let your dragon have a go on the drum. It went straight through the drum skin.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (406, 'It pays for the new skin', -8, 0, 8, 'sad'),
  (406, 'Laugh, and buy the band a round', 8, 0, -6, 'happy'),
  (406, 'A lesson in drumming softly', 4, 0, 4, 'happy');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (506, 6, 5, '0', 54, 'Your dragon has signed up for the tamale-eating contest. There are twenty rivals, all hungry.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (506, 'Cheer it on to the bitter end', 12, -14, 0, 'vomitted'),
  (506, 'Set a limit before it starts', 4, -4, 6, 'happy'),
  (506, 'Scratch its name off the list', -10, 4, 2, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (606, 6, 6, '0', 66, 'Banner flying over the plaza at high noon, in heat that would melt a candle. Your dragon is keen.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (606, 'Wait for sunset, it is cooler', 2, 4, 6, 'happy'),
  (606, 'Noon, with a full water skin', 10, -6, 0, 'happy'),
  (606, 'The poles can hold the banners', -6, 6, -2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (706, 6, 7, '0', 78, 'Job offer from the corn stall: a week of roasting cobs with dragon breath, for good pay.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (706, 'Take it, and save half', 6, -4, 8, 'happy'),
  (706, 'Take it, and blow it on the fair', 12, -6, -4, 'happy'),
  (706, 'Its fire is not for sale', -6, 4, 0, 'angry');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (806, 6, 8, '0', 90, 'The fiesta is over, and the plaza is buried in paper. The mayor asks your dragon for a big blow.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (806, 'Broom and dustpan, by hand', -4, 2, 8, 'sad'),
  (806, 'One huge gust and done', 10, 0, -4, 'happy'),
  (806, 'Whoosh it all into the river', 6, -6, -8, 'sick');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (906, 6, 9, '0', 102, 'The fiesta guitarist wants a duet on stage, and your dragon has never sung for an audience.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (906, 'Rehearse a few bars at home', 4, 2, 6, 'happy'),
  (906, 'Leap up and roar the chorus', 12, 0, -6, 'happy'),
  (906, 'Thanks, but no thanks', -8, 2, 2, 'sad');

INSERT INTO questions (question_id, month, question_level, ext2, question_order, question)
VALUES (1006, 6, 10, '0', 114, 'Sweltering fiesta night, and the old dragon is not leaving that dance floor until sunrise.');
INSERT INTO answers (question_id, answer, happiness, health, obedience, outcome) VALUES
  (1006, 'Dance till midnight, then home', 6, 0, 6, 'happy'),
  (1006, 'Keep dancing until dawn breaks', 14, -14, -2, 'sick'),
  (1006, 'Sit it out somewhere cool', -6, 6, 0, 'sad');

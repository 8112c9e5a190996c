-- The skills that the small catalogue names, and the basic skill.

INSERT INTO skills (skillid, skill_name, type, unlock_level, prices) VALUES
  (8001, 'Scratch', 2, 1, '1,100;4,1'),
  (8101, 'Spark Spit', 1, 1, '1,150;4,1'),
  (8102, 'Tail Swipe', 2, 4, '1,300;4,2');

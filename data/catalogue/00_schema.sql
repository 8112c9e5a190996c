-- Catalogue tables: the read-only part of the game data, shipped in both scores-A.sqlite and
-- scores-B.sqlite. Column names and order are what the row classes map, so never rename or reorder.
-- Defaults mirror SetDefaultValue() of the records (numbers 0, texts "0"), which lets the content files
-- name only the columns that carry something.

CREATE TABLE product_info (
  productid INTEGER PRIMARY KEY AUTOINCREMENT,
  catergoryid INTEGER DEFAULT 0,
  product_name TEXT DEFAULT '0',
  level INTEGER DEFAULT 0,
  elementid INTEGER DEFAULT 0,
  rarity INTEGER DEFAULT 0,
  star INTEGER DEFAULT 0,
  tier INTEGER DEFAULT 0,
  pieces INTEGER DEFAULT 0,
  buy_price TEXT DEFAULT '0',
  sell_price TEXT DEFAULT '0',
  levelup_price TEXT DEFAULT '0',
  sound INTEGER DEFAULT 0,
  description TEXT DEFAULT '0',
  c1 TEXT DEFAULT '0',   -- adult_time: months from hatching until the dragon counts as adult
  c2 TEXT DEFAULT '0',   -- fusionCreation: the two kinds whose fusion gives this one, "id,id"; "0" none
  c3 TEXT DEFAULT '0',   -- collect_coins_amount: coins the dragon yields per collection
  c4 TEXT DEFAULT '0',   -- collect_coins_time: seconds between two collections
  c5 TEXT DEFAULT '0',   -- weapon: the body part it fights with
  c6 TEXT DEFAULT '0',
  c7 TEXT DEFAULT '0',
  c8 TEXT DEFAULT '0',
  c9 TEXT DEFAULT '0'
);

CREATE TABLE questions (
  question_id INTEGER PRIMARY KEY AUTOINCREMENT,
  month INTEGER DEFAULT 0,
  question TEXT DEFAULT '0',
  question_level INTEGER DEFAULT 0,
  question_order INTEGER DEFAULT 0,
  disable INTEGER DEFAULT 0,
  next_question_id TEXT DEFAULT '0',
  ext2 TEXT DEFAULT '0',  -- age: months since hatching the question belongs to; "0" for month questions
  ext3 TEXT DEFAULT '0',
  ext4 TEXT DEFAULT '0',
  ext5 TEXT DEFAULT '0',
  ext6 TEXT DEFAULT '0',
  ext7 TEXT DEFAULT '0',
  ext8 TEXT DEFAULT '0',
  ext9 TEXT DEFAULT '0'
);

CREATE TABLE answers (
  answer_id INTEGER PRIMARY KEY AUTOINCREMENT,
  question_id INTEGER DEFAULT 0,
  answer TEXT DEFAULT '0',
  happiness INTEGER DEFAULT 0,
  health INTEGER DEFAULT 0,
  obedience INTEGER DEFAULT 0,
  outcome TEXT DEFAULT '0',
  ext1 TEXT DEFAULT '0',
  ext2 TEXT DEFAULT '0',
  ext3 TEXT DEFAULT '0',
  ext4 TEXT DEFAULT '0',
  ext5 TEXT DEFAULT '0',
  ext6 TEXT DEFAULT '0',
  ext7 TEXT DEFAULT '0',
  ext8 TEXT DEFAULT '0',
  ext9 TEXT DEFAULT '0'
);

CREATE TABLE fighter_info (
  productid INTEGER PRIMARY KEY AUTOINCREMENT,
  fighter_name TEXT DEFAULT '0',
  power INTEGER DEFAULT 0,
  attack INTEGER DEFAULT 0,
  defence INTEGER DEFAULT 0,
  health INTEGER DEFAULT 0,
  speed INTEGER DEFAULT 0,
  skills TEXT DEFAULT '0',
  skill_damage INTEGER DEFAULT 0,
  hit INTEGER DEFAULT 0,
  dodge INTEGER DEFAULT 0,
  crit INTEGER DEFAULT 0,
  crit_damage INTEGER DEFAULT 0,
  armor_break INTEGER DEFAULT 0,
  control_immune INTEGER DEFAULT 0,
  reduce_damage INTEGER DEFAULT 0,
  holy_damage INTEGER DEFAULT 0,
  c1 TEXT DEFAULT '0',
  c2 TEXT DEFAULT '0',
  c3 TEXT DEFAULT '0',
  c4 TEXT DEFAULT '0',
  c5 TEXT DEFAULT '0',
  c6 TEXT DEFAULT '0',
  c7 TEXT DEFAULT '0',
  c8 TEXT DEFAULT '0',
  c9 TEXT DEFAULT '0'
);

CREATE TABLE fighter_evolve (
  fighter_evolve_id INTEGER PRIMARY KEY AUTOINCREMENT,
  tier INTEGER DEFAULT 0,
  rarity INTEGER DEFAULT 0,
  evolve_price TEXT DEFAULT '0',
  level_capacity INTEGER DEFAULT 0,
  power INTEGER DEFAULT 0,
  attack INTEGER DEFAULT 0,
  defence INTEGER DEFAULT 0,
  health INTEGER DEFAULT 0,
  speed INTEGER DEFAULT 0,
  c1 TEXT DEFAULT '0',
  c2 TEXT DEFAULT '0',
  c3 TEXT DEFAULT '0',
  c4 TEXT DEFAULT '0',
  c5 TEXT DEFAULT '0',
  c6 TEXT DEFAULT '0',
  c7 TEXT DEFAULT '0',
  c8 TEXT DEFAULT '0',
  c9 TEXT DEFAULT '0'
);

CREATE TABLE fighter_update (
  fighter_update_id INTEGER PRIMARY KEY AUTOINCREMENT,
  tier INTEGER DEFAULT 0,
  rarity INTEGER DEFAULT 0,
  power INTEGER DEFAULT 0,
  attack INTEGER DEFAULT 0,
  defence INTEGER DEFAULT 0,
  health INTEGER DEFAULT 0,
  speed INTEGER DEFAULT 0,
  c1 TEXT DEFAULT '0',
  c2 TEXT DEFAULT '0',
  c3 TEXT DEFAULT '0',
  c4 TEXT DEFAULT '0',
  c5 TEXT DEFAULT '0',
  c6 TEXT DEFAULT '0',
  c7 TEXT DEFAULT '0',
  c8 TEXT DEFAULT '0',
  c9 TEXT DEFAULT '0'
);

-- Player tables, shipped in scores.sqlite. The file is copied to the device only when missing and never
-- replaced, so a column added here later never reaches an existing install: add, never rename.
-- Defaults mirror SetDefaultValue() of the records (numbers 0, texts "0").

CREATE TABLE users (
  uid INTEGER PRIMARY KEY AUTOINCREMENT,
  UDID TEXT DEFAULT '0',
  coins INTEGER DEFAULT 0,
  bucks INTEGER DEFAULT 0,
  experience INTEGER DEFAULT 0,
  active_screenid INTEGER DEFAULT 0,
  level INTEGER DEFAULT 0,
  last_visited INTEGER DEFAULT 0
);

CREATE TABLE levels (
  levelid INTEGER PRIMARY KEY AUTOINCREMENT,
  experience INTEGER DEFAULT 0,
  bonous_Coins INTEGER DEFAULT 0,
  bonous_bucks INTEGER DEFAULT 0,
  c1 INTEGER DEFAULT 0,   -- foods that come with the level (documentation: the profile grants level 3's itself)
  c2 INTEGER DEFAULT 0,
  c3 INTEGER DEFAULT 0,
  c4 INTEGER DEFAULT 0,
  c5 INTEGER DEFAULT 0
);

CREATE TABLE my_product (
  my_productid INTEGER PRIMARY KEY AUTOINCREMENT,
  productid INTEGER DEFAULT 0,
  screenid INTEGER DEFAULT 0,
  my_name TEXT DEFAULT '0',
  time_stamp INTEGER DEFAULT 0,
  my_level INTEGER DEFAULT 0,
  my_tier INTEGER DEFAULT 0,
  my_pieces INTEGER DEFAULT 0,
  cost TEXT DEFAULT '0',
  c1 TEXT DEFAULT '0',   -- slot_info
  c2 TEXT DEFAULT '0',   -- startingMonth
  c3 TEXT DEFAULT '0',   -- emotions: happiness,health,obedience
  c4 TEXT DEFAULT '0',
  c5 TEXT DEFAULT '0',
  c6 TEXT DEFAULT '0',
  c7 TEXT DEFAULT '0',
  c8 TEXT DEFAULT '0',
  c9 TEXT DEFAULT '0'
);

CREATE TABLE my_fighter (
  my_fighterid INTEGER PRIMARY KEY AUTOINCREMENT,
  my_productid INTEGER DEFAULT 0,
  productid INTEGER DEFAULT 0,
  battleid INTEGER DEFAULT 0,
  fighter_name TEXT DEFAULT '0',
  fighter_level INTEGER DEFAULT 0,
  power INTEGER DEFAULT 0,
  attack INTEGER DEFAULT 0,
  defence INTEGER DEFAULT 0,
  health INTEGER DEFAULT 0,
  speed INTEGER DEFAULT 0,
  skills TEXT DEFAULT '0',
  energy INTEGER DEFAULT 0,
  ownership INTEGER DEFAULT 0,
  team_info TEXT DEFAULT '0',
  winloose_count INTEGER DEFAULT 0,
  equipment TEXT DEFAULT '0',
  locked INTEGER DEFAULT 0,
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

CREATE TABLE resources (
  resid INTEGER PRIMARY KEY AUTOINCREMENT,
  res_name TEXT DEFAULT '0',
  display_name TEXT DEFAULT '0',
  amount INTEGER DEFAULT 0,
  capacity INTEGER DEFAULT 0,
  bucks_value INTEGER DEFAULT 0,
  c1 TEXT DEFAULT '0',   -- challenge_time_info
  c2 TEXT DEFAULT '0',   -- challenge_time_stamp
  c3 TEXT DEFAULT '0',
  c4 TEXT DEFAULT '0',
  c5 TEXT DEFAULT '0'
);

CREATE TABLE skills (
  skillid INTEGER PRIMARY KEY AUTOINCREMENT,
  skill_name TEXT DEFAULT '0',
  type INTEGER DEFAULT 0,
  unlock_level INTEGER DEFAULT 0,
  prices TEXT DEFAULT '0',
  attacks TEXT DEFAULT '0',
  c1 TEXT DEFAULT '0',   -- orientation: where the skill lands (front, line, area, self, team)
  c2 TEXT DEFAULT '0',   -- movePercentage: share of the way to the target the fighter moves, 0 to 100
  c3 TEXT DEFAULT '0',
  c4 TEXT DEFAULT '0',
  c5 TEXT DEFAULT '0',
  c6 TEXT DEFAULT '0',
  c7 TEXT DEFAULT '0',
  c8 TEXT DEFAULT '0',
  c9 TEXT DEFAULT '0'
);

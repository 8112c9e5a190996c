-- Dragon kinds. The game steps through the kinds of level 1 to 3 in ascending level, then ascending
-- productid, so the start dragon 2358 keeps the smallest id of level 1. Level 0 is a retired kind and
-- level 4 a kind not released yet: the game never shows either.
--
-- elementid: 1 fire, 2 water, 3 earth, 4 air, 5 ice, 6 light, 7 shadow.  rarity: 1 common, 2 rare,
-- 3 epic (picks the growth rows in 30_fighter_growth.sql).  Prices are cost strings "index,amount;...":
-- 1 coins, 2 foods, 3 bucks.
-- c1 adult_time: months from hatching to the elder stage.  c2 fusionCreation: the two kinds whose fusion
-- gives this one, "0" when none.  c3 collect_coins_amount, c4 collect_coins_time (seconds).  c5 weapon.

INSERT INTO product_info
  (productid, catergoryid, product_name, level, elementid, rarity, star, tier, pieces,
   buy_price, sell_price, levelup_price, sound, description, c1, c2, c3, c4, c5)
VALUES
  (2358, 1, 'Emberling', 1, 1, 1, 1, 0, 10, '1,300', '1,150', '2,20;1,5', 1,
   'A warm little fire dragon that hiccups sparks when it laughs.', '96', '0', '12', '3600', 'claws'),
  (2361, 1, 'Brookscale', 1, 2, 1, 1, 0, 10, '1,450', '1,220', '2,20;1,5', 2,
   'Sleek and curious, it naps in puddles and hums like running water.', '96', '0', '12', '3600', 'tail'),
  (2364, 1, 'Mossback', 1, 3, 1, 2, 0, 15, '1,600', '1,300', '2,25;1,6', 3,
   'Slow, sturdy and patient; ferns sprout between the plates on its back.', '96', '0', '14', '3600', 'horns'),
  (2402, 1, 'Galewing', 2, 4, 2, 2, 0, 20, '1,1500;3,5', '1,700', '2,35;1,8', 4,
   'Never still for long, it rides every breeze and steals hats for fun.', '96', '0', '30', '7200', 'wings'),
  (2405, 1, 'Frostfang', 2, 5, 2, 3, 0, 25, '1,1800;3,8', '1,850', '2,35;1,8', 5,
   'Born in the high snow, it breathes frost flowers onto every window.', '96', '2361,2402', '32', '7200', 'fangs'),
  (2408, 1, 'Cinderhorn', 2, 1, 2, 3, 0, 25, '1,2000;3,8', '1,950', '2,40;1,9', 6,
   'A stubborn volcano dweller whose horns glow red when it is cross.', '96', '2358,2364', '34', '7200', 'horns'),
  (2451, 1, 'Dawnplume', 3, 6, 3, 4, 0, 40, '1,4000;3,20', '1,1900', '2,50;1,12', 7,
   'Its feathered crest catches the first light; it sings at sunrise.', '96', '2402,2408', '75', '14400', 'breath'),
  (2454, 1, 'Duskmantle', 3, 7, 3, 4, 0, 40, '1,4200;3,22', '1,2000', '2,50;1,12', 8,
   'A shy night glider that hides in shadows and collects shiny things.', '96', '0', '78', '14400', 'claws'),
  (2457, 1, 'Tidecrown', 3, 2, 3, 5, 0, 50, '1,5000;3,30', '1,2400', '2,55;1,13', 9,
   'Regal sea dragon with a coral crown; it can hear storms a day away.', '96', '2361,2405', '90', '14400', 'tail'),
  (2301, 1, 'Mudwhelp', 0, 3, 1, 1, 0, 10, '1,300', '1,150', '2,20;1,5', 3,
   'Retired kind: kept so that old saves still find their dragon.', '96', '0', '10', '3600', 'claws'),
  (2501, 1, 'Stormcaller', 4, 4, 3, 5, 0, 60, '1,6000;3,40', '1,2900', '2,60;1,14', 4,
   'Not released yet: a thunder dragon whose scales crackle before rain.', '96', '2402,2457', '95', '14400', 'wings');

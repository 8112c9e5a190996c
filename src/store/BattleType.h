#pragma once

// The kinds of battle a fighter keeps a team membership for in its team text; stored as these numbers.
enum class BattleType : int { None = 0, Campaign = 1, TowerOblivion = 1094, Challenge9 = 1095, Colosseum = 1099 };

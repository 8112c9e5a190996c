#pragma once

// Which catalogue file the game opens, and what telemetry reports as the player's domain.
enum class DomainType { A = 1, B = 2 };

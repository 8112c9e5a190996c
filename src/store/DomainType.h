#pragma once

// Which catalogue file the game opens, and what telemetry reports as the player's domain.
enum class DomainType { A = 1, B = 2 };

namespace store {

// The domain stored under "DomainId": 2 and 4 mean B, anything else A.
DomainType ReadDomainType();

}  // namespace store

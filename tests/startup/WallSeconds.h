#pragma once
#include <chrono>

namespace startup_test {

// The clock the game stamps with. std::time may read a coarser kernel clock that lags it by a few
// milliseconds, which across a second boundary would put the game's stamp "after" the test's.
inline long long WallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace startup_test

/*
 * Cuts the system clock's count since its epoch to whole seconds in an int.
 */
#include "engine/WallClock.h"

#include <chrono>

namespace engine {

int WallClock::Seconds() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace engine

#pragma once

namespace engine {

// The calendar time of the machine, for what is stored with a date (not game time, which Time keeps).
class WallClock {
public:
    // Whole seconds since 1970-01-01 00:00 UTC.
    static int Seconds();
};

}  // namespace engine

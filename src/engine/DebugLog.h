#pragma once
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/Log.h"

// The game's own debug log. Its switch is off in every build we ship, so these calls cost a branch and
// nothing more; the messages stay in the code for whoever turns the switch on while debugging.
class Log {
public:
    static constexpr bool LOGGING_ENABLED = false;

    static void L(std::string_view msg) {
        if constexpr (LOGGING_ENABLED) engine::Log::Info(msg);
    }
    static void E(std::string_view msg) {
        if constexpr (LOGGING_ENABLED) engine::Log::Error(msg);
    }
    // "{0}"-style placeholders, as the game's messages are written.
    template <typename... Args>
    static void F(std::string_view format, Args&&... args) {
        if constexpr (LOGGING_ENABLED) engine::Log::Info(Format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static std::string Format(std::string_view format, Args&&... args) {
        return fmt::format(fmt::runtime(format), std::forward<Args>(args)...);
    }
};

#pragma once
#include <stdexcept>

namespace engine {

// An error the game cannot go on from, such as a broken installation. The engine still catches it like any
// other callback error, so the frame ends cleanly, but keeps its message for the front-end, which stops the
// game with it and a non-zero exit instead of running a screen that can never work.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

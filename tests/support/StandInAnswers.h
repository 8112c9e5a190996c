#pragma once
#include <cstddef>

namespace testing_support {

// Waits, in real time with a generous deadline, until the SDK stand-ins have handed `count` answers to the
// main thread; the answers themselves then run at the start of the next frame. False when the deadline
// passes first.
bool WaitForAnswers(std::size_t count = 1);

}  // namespace testing_support

#pragma once
#include <string>
#include <vector>

namespace engine {

// One plain line per event a player sees or hears ("The egg hatches!", "Advert closed."), in the order
// they happen. The game publishes; whichever front-end runs takes the lines and prints or captions them,
// so text mode and the window tell the same story and neither decides what happened. Main thread only.
class Narration {
public:
    static void Say(std::string line);
    // Hands over every line said since the last call, oldest first.
    static std::vector<std::string> Take();
    // Lines waiting, without taking them (tests).
    static const std::vector<std::string>& Pending();
};

}  // namespace engine

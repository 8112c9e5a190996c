#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound asset. The length lets a source tell when it has finished; 0 means the length is not known.
struct AudioClip {
    std::string name;
    double length = 0.0;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace window_tests {

// A screenshot read back for judging: RGB in 0 to 1.
class Shot {
public:
    // Loads a PNG; an empty shot when it cannot be read.
    explicit Shot(const std::string& path);
    bool ok() const { return w_ > 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    glm::vec3 At(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    // Mean colour of a band of rows, from and to fractions of the height.
    glm::vec3 Mean(float top, float bottom) const;
    float Brightness() const;
    // Rows and columns where this shot differs from `other` by more than `threshold`: {minX, minY, maxX, maxY},
    // all -1 when they are the same.
    glm::ivec4 Differs(const Shot& other, float threshold) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<glm::vec3> px_;
};

// Where test pictures are written, so a failing test leaves them to look at.
std::string ShotPath(const std::string& name);

}  // namespace window_tests

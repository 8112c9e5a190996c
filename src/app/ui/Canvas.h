#pragma once
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

namespace app::ui {

// A small picture painted from shapes with soft edges: the tutorial hand, the speaker, the faces of the
// reactions when the emoji font is missing. Colours are straight (not premultiplied) RGBA.
class Canvas {
public:
    Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<std::size_t>(width * height), glm::vec4(0.0f)) {}
    int width() const { return w_; }
    int height() const { return h_; }

    void Circle(glm::vec2 c, float r, const glm::vec4& colour) { Ellipse(c, {r, r}, colour); }
    void Ellipse(glm::vec2 c, glm::vec2 radii, const glm::vec4& colour);
    // A stroke from a to b with round ends.
    void Capsule(glm::vec2 a, glm::vec2 b, float r, const glm::vec4& colour);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& colour);
    void RoundRect(glm::vec2 min, glm::vec2 max, float r, const glm::vec4& colour);
    // An arc of a circle of radius r, from angle a0 to a1 (radians, 0 to the right, y down), width 2t.
    void Arc(glm::vec2 c, float r, float a0, float a1, float t, const glm::vec4& colour);

    const glm::vec4& At(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    // An RGBA32 surface the caller frees.
    SDL_Surface* ToSurface() const;

private:
    template <typename Coverage>
    void Paint(glm::vec2 min, glm::vec2 max, const glm::vec4& colour, Coverage coverage);
    int w_, h_;
    std::vector<glm::vec4> px_;
};

}  // namespace app::ui

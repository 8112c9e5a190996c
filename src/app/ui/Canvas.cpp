/*
 * Rasterises simple shapes into a float RGBA picture and converts it to an SDL surface. Each shape
 * hands a bounding box and a signed-distance function to one shared fill loop, which blends over
 * what is already there, so later shapes cover earlier ones. The conversion copies the pixels, so
 * painting has to come first.
 */
#include "app/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace app::ui {

template <typename Coverage>
void Canvas::Paint(glm::vec2 min, glm::vec2 max, const glm::vec4& colour, Coverage coverage) {
    // The extra pixel on each side leaves room for the soft edge; limiting to the picture keeps
    // the index in range.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1), x1 = std::min(w_ - 1, static_cast<int>(std::ceil(max.x)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1), y1 = std::min(h_ - 1, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Signed distance to the shape's edge: negative inside; one pixel of soft edge.
            const float d = coverage(glm::vec2(x + 0.5f, y + 0.5f));
            // Full at d = -0.5, half on the edge, nothing from 0.5 outwards.
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f) * colour.a;
            if (a <= 0.0f) continue;
            glm::vec4& p = px_[static_cast<std::size_t>(y * w_ + x)];
            const float outA = a + p.a * (1.0f - a);
            // Colours are weighted by alpha, then divided by the combined alpha to be straight
            // again.
            const glm::vec3 rgb = (glm::vec3(colour) * a + glm::vec3(p) * p.a * (1.0f - a)) / std::max(outA, 1e-6f);
            p = glm::vec4(rgb, outA);
        }
}

void Canvas::Ellipse(glm::vec2 c, glm::vec2 radii, const glm::vec4& colour) {
    Paint(c - radii, c + radii, colour, [&](glm::vec2 p) {
        const glm::vec2 q = (p - c) / radii;
        const float k = glm::length(q);
        // Exact for a circle, an approximation otherwise: with radii 20 and 10, a point 2 pixels
        // past the long end has k = 1.1 and gives 1.
        return (k - 1.0f) * std::min(radii.x, radii.y);
    });
}

void Canvas::Capsule(glm::vec2 a, glm::vec2 b, float r, const glm::vec4& colour) {
    Paint(glm::min(a, b) - r, glm::max(a, b) + r, colour, [&](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // The floor under the divisor turns a == b into a circle instead of 0/0.
        const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - r;
    });
}

void Canvas::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& colour) {
    Paint(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), colour, [&](glm::vec2 p) {
        // Distance outside each edge, with each edge's normal turned away from the vertex it faces.
        auto edge = [&](glm::vec2 e0, glm::vec2 e1, glm::vec2 opposite) {
            const glm::vec2 e = e1 - e0;
            glm::vec2 n = glm::normalize(glm::vec2(e.y, -e.x));
            if (glm::dot(opposite - e0, n) > 0) n = -n;
            return glm::dot(p - e0, n);
        };
        // Negative only when inside all three edges; either winding works.
        return std::max({edge(a, b, c), edge(b, c, a), edge(c, a, b)});
    });
}

void Canvas::RoundRect(glm::vec2 min, glm::vec2 max, float r, const glm::vec4& colour) {
    Paint(min, max, colour, [&](glm::vec2 p) {
        const glm::vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f - r;
        const glm::vec2 q = glm::abs(p - c) - half;
        // The first term measures outside the shrunken box, the second inside it. For 100 by 40
        // with r = 10, the centre gives 0 - 10 - 10 = -20.
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
}

void Canvas::Arc(glm::vec2 c, float r, float a0, float a1, float t, const glm::vec4& colour) {
    Paint(c - (r + t), c + (r + t), colour, [&](glm::vec2 p) {
        const glm::vec2 d = p - c;
        float a = std::atan2(d.y, d.x);
        // atan2 ends at pi, so angles before a0 move up one turn.
        if (a < a0) a += 6.2831853f;
        if (a > a1) {
            const glm::vec2 e0 = c + r * glm::vec2(std::cos(a0), std::sin(a0)), e1 = c + r * glm::vec2(std::cos(a1), std::sin(a1));
            // In the gap the nearer end point counts, which rounds the ends.
            return std::min(glm::length(p - e0), glm::length(p - e1)) - t;
        }
        return std::abs(glm::length(d) - r) - t;
    });
}

SDL_Surface* Canvas::ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h_; ++y) {
        // Rows step by pitch, which may exceed w_ * 4.
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x) {
            const glm::vec4 p = glm::clamp(px_[static_cast<std::size_t>(y * w_ + x)], 0.0f, 1.0f);
            row[x * 4 + 0] = static_cast<Uint8>(p.r * 255 + 0.5f);
            row[x * 4 + 1] = static_cast<Uint8>(p.g * 255 + 0.5f);
            row[x * 4 + 2] = static_cast<Uint8>(p.b * 255 + 0.5f);
            row[x * 4 + 3] = static_cast<Uint8>(p.a * 255 + 0.5f);
        }
    }
    return s;
}

}  // namespace app::ui

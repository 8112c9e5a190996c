/*
 * Turns a saved picture into rows of RGB floats from 0 to 1, stored top row first, and measures
 * them for the tests. The constructor does all the loading; if it fails, the size stays 0 and ok()
 * is false, so callers check that before reading pixels. Mean, Brightness and Differs then only
 * read the stored pixels.
 */
#include "window/Shot.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

namespace window_tests {

Shot::Shot(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    // Fixes the byte order as R, G, B, A whatever the file's format, which the offsets below rely
    // on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return;
    w_ = s->w;
    h_ = s->h;
    px_.resize(static_cast<std::size_t>(w_ * h_));
    for (int y = 0; y < h_; ++y) {
        // Rows may be padded, so they are stepped by pitch.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w_; ++x)
            px_[static_cast<std::size_t>(y * w_ + x)] = glm::vec3(row[4 * x], row[4 * x + 1], row[4 * x + 2]) / 255.0f;
    }
    SDL_FreeSurface(s);
}

glm::vec3 Shot::Mean(float top, float bottom) const {
    glm::vec3 sum(0.0f);
    // The bottom row is excluded: 0.25 to 0.5 of 960 rows is 240 to 479.
    const int y0 = static_cast<int>(top * h_), y1 = static_cast<int>(bottom * h_);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w_; ++x, ++n) sum += At(x, y);
    return n ? sum / static_cast<float>(n) : sum;
}

float Shot::Brightness() const {
    const glm::vec3 m = Mean(0.0f, 1.0f);
    return 0.3f * m.r + 0.59f * m.g + 0.11f * m.b;
}

glm::ivec4 Shot::Differs(const Shot& other, float threshold) const {
    glm::ivec4 box(-1);
    if (other.w_ != w_ || other.h_ != h_) return box;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const glm::vec3 d = glm::abs(At(x, y) - other.At(x, y));
            // The threshold applies to the three channels' sum, which can reach 3.
            if (d.r + d.g + d.b <= threshold) continue;
            if (box.x < 0) box = {x, y, x, y};
            box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
        }
    return box;
}

std::string ShotPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(HY_TEST_BINARY_DIR) / "window-shots";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

}  // namespace window_tests

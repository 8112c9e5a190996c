#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>
#include <glm/glm.hpp>

namespace app::ui {

// The HUD's typeface. It breaks text into lines itself, so what is measured for the layout is exactly what
// is drawn. Needs TTF_Init; works without a window.
class TextFont {
public:
    // Opens the first font file of `paths` that exists; throws when none does.
    explicit TextFont(const std::vector<std::string>& paths);
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    // The lines `text` breaks into at `px`, none wider than `wrapWidth` unless one word is.
    std::vector<std::string> Lines(const std::string& text, int px, float wrapWidth);
    glm::vec2 Measure(const std::string& text, float px, float wrapWidth);
    // The text drawn in white, lines centred, as an RGBA surface the caller frees; null for empty text.
    SDL_Surface* Render(const std::string& text, float px, float wrapWidth);

    static std::vector<std::string> DefaultPaths();

private:
    void Size(int px);
    int Width(const std::string& s);
    TTF_Font* font_ = nullptr;
    int px_ = 0;
    // Measured sizes by text, size and wrap: the HUD asks for the same ones every frame.
    std::unordered_map<std::string, glm::vec2> measured_;
};

}  // namespace app::ui

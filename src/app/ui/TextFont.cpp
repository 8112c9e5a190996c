/*
 * Breaks, measures and renders text with one SDL_ttf font that is resized on demand. Measure and
 * Render both go through Lines, which sets the size, and then ask for widths and line spacing at
 * that size. That order matters, because Width and TTF_FontLineSkip answer for whatever size the
 * font has at that moment. Only the measurements are cached here; each Render call makes a new
 * surface.
 */
#include "app/ui/TextFont.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace app::ui {

std::vector<std::string> TextFont::DefaultPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"};
}

// Paths are tried in order, so earlier ones are preferred. If the constructor throws, no font is
// open and nothing is left to close.
TextFont::TextFont(const std::vector<std::string>& paths) {
    for (const auto& path : paths)
        if ((font_ = TTF_OpenFont(path.c_str(), 24))) break;
    if (!font_) throw std::runtime_error("the DejaVu font is not installed");
    px_ = 24;
}

TextFont::~TextFont() {
    if (font_) TTF_CloseFont(font_);
}

void TextFont::Size(int px) {
    px = std::clamp(px, 4, 400);
    // Setting a size makes SDL_ttf drop its cached glyphs, so an unchanged size is skipped.
    if (px != px_) {
        TTF_SetFontSize(font_, px);
        px_ = px;
    }
}

// Gives the width at the current size, and 0 for empty text or when SDL_ttf reports an error.
int TextFont::Width(const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font_, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> TextFont::Lines(const std::string& text, int px, float wrapWidth) {
    Size(px);
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        // Fills lines greedily. With a wrap of 100, if "one two" measures 90 and "one two three"
        // 130, the lines are "one two" and "three". Reading by words also collapses runs of
        // spaces.
        for (std::string word; words >> word;) {
            const std::string tried = line.empty() ? word : line + ' ' + word;
            if (!line.empty() && Width(tried) > wrapWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = tried;
            }
        }
        // Runs for blank paragraphs too, so an empty line in the text keeps its height. Wholly
        // empty text gives no lines.
        lines.push_back(line);
    }
    return lines;
}

glm::vec2 TextFont::Measure(const std::string& text, float px, float wrapWidth) {
    std::string key = text;
    // The separator keeps the text and the numbers apart; without it, text ending in digits could
    // share a key with another text and size.
    key += '\x1f';
    key += std::to_string(static_cast<int>(px));
    key += '\x1f';
    key += std::to_string(static_cast<int>(wrapWidth));
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    if (measured_.size() > 20000) measured_.clear();  // texts that change every frame must not grow it forever
    const auto lines = Lines(text, static_cast<int>(px), wrapWidth);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, Width(l));
    // Height is line spacing times line count: three lines at a spacing of 28 give 84.
    const glm::vec2 size{static_cast<float>(widest), static_cast<float>(TTF_FontLineSkip(font_) * static_cast<int>(lines.size()))};
    measured_.emplace(std::move(key), size);
    return size;
}

SDL_Surface* TextFont::Render(const std::string& text, float px, float wrapWidth) {
    const auto lines = Lines(text, static_cast<int>(px), wrapWidth);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, Width(l));
    const int skip = TTF_FontLineSkip(font_);
    if (widest == 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, widest, skip * static_cast<int>(lines.size()), 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // Starts fully transparent, so only the glyphs copied in below have any alpha.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font_, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) continue;
        // Copies the line's colour and alpha as they are instead of blending them into the
        // background.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_Rect at{(widest - line->w) / 2, skip * static_cast<int>(i), line->w, line->h};
        SDL_BlitSurface(line, nullptr, out, &at);
        SDL_FreeSurface(line);
    }
    return out;
}

}  // namespace app::ui

#pragma once
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

namespace app::ui {

// Pictures by name, painted once and kept as GL textures: the tutorial hand, the speaker in each of its
// poses, the loading egg, and the emoji of the reactions (from the colour emoji font when it is installed,
// else painted faces).
class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // 0 when the picture cannot be made.
    GLuint Texture(const std::string& name);
    // The picture as an RGBA surface the caller frees (what Texture uploads).
    SDL_Surface* Paint(const std::string& name);
    // The emoji a reaction's picture name stands for, as UTF-8.
    static std::string EmojiOf(const std::string& name);

private:
    TTF_Font* emoji_ = nullptr;
    std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace app::ui

#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "app/render/GlProgram.h"
#include "app/ui/HudLayout.h"
#include "app/ui/PictureCache.h"
#include "app/ui/TextFont.h"

namespace app::ui {

// Draws laid-out HUD boxes over the scene with GL: rounded panels and buttons, glossy bars, texts from the
// HUD's font and pictures from the picture cache. Texts are rendered once per text and size and kept.
class UiPainter {
public:
    UiPainter(TextFont& font, PictureCache& pictures);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void Draw(const std::vector<HudBox>& boxes, int width, int height, double seconds);

private:
    struct TextTexture {
        GLuint texture = 0;
        int w = 0, h = 0;
    };
    const TextTexture& Text(const std::string& text, float px, float wrap);
    void Quad(const Rect& r, const glm::vec4& colour, float radius, int mode, GLuint texture = 0);

    TextFont& font_;
    PictureCache& pictures_;
    std::unique_ptr<render::GlProgram> program_;
    GLuint vao_ = 0;
    std::unordered_map<std::string, TextTexture> texts_;
};

}  // namespace app::ui

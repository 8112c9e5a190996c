/*
 * Draws a list of HUD boxes with one shader program that covers solid shapes, text, pictures, bars
 * and buttons. Draw sets the GL state once, then walks the boxes in order, so later boxes lie over
 * earlier ones. Each box becomes one or more calls to Quad, with text textures from the cache
 * behind Text and pictures from the PictureCache. All of it, construction and destruction
 * included, needs the same current GL context.
 */
#include "app/ui/UiPainter.h"

#include <cmath>

namespace app::ui {
namespace {

// Makes the rectangle from gl_VertexID alone, with no vertex buffer: vertices 0, 1, 2 and 3, 4, 5
// are two triangles that share the diagonal from top left to bottom right. Pixel y runs down and
// GL's runs up, so y is flipped: y = 0 lands at +1 and y = uViewport.y at -1.
const char* kVertex = R"(#version 330 core
uniform vec4 uRect;      // x, y, w, h in pixels, y down
uniform vec2 uViewport;
out vec2 vLocal;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 || gl_VertexID == 2 || gl_VertexID == 4 ? 1.0 : 0.0,
                       gl_VertexID == 2 || gl_VertexID == 4 || gl_VertexID == 5 ? 1.0 : 0.0);
    vLocal = corner * uRect.zw;
    vec2 p = uRect.xy + vLocal;
    gl_Position = vec4(p.x / uViewport.x * 2.0 - 1.0, 1.0 - p.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// Here d is the signed distance to the rounded outline, negative inside, and edge turns it into a
// one-pixel smooth border that is half covered where d is 0. The radius is held to half the
// shorter side, so a 100 by 40 box asking for 30 gets 20. Text and pictures carry their own alpha
// and skip the border. Mode 1 takes only the texture's alpha, which lets one white text texture
// serve for each colour and for shadows.
const char* kFragment = R"(#version 330 core
in vec2 vLocal;
uniform vec4 uRect;
uniform vec4 uColor;
uniform float uRadius;
uniform int uMode;  // 0 solid, 1 tinted text, 2 picture, 3 glossy bar, 4 button
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec2 halfSize = uRect.zw * 0.5;
    float r = min(uRadius, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal - halfSize) - (halfSize - r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float edge = clamp(0.5 - d, 0.0, 1.0);
    vec2 uv = vLocal / uRect.zw;
    vec4 c = uColor;
    if (uMode == 1) c = vec4(uColor.rgb, uColor.a * texture(uTexture, uv).a);
    else if (uMode == 2) c = texture(uTexture, uv) * uColor;
    else if (uMode == 3) c.rgb *= 0.85 + 0.35 * smoothstep(0.7, 0.2, uv.y);
    else if (uMode == 4) {
        c.rgb *= 0.8 + 0.35 * smoothstep(0.85, 0.1, uv.y);
        // A darker lip at the bottom makes the button read as raised.
        c.rgb *= 1.0 - 0.25 * smoothstep(-6.0, 0.0, vLocal.y - uRect.w);
    }
    if (uMode == 1 || uMode == 2) edge = 1.0;
    fragColor = vec4(c.rgb, c.a * edge);
}
)";

}  // namespace

// The font and the pictures are kept by reference and must outlive the painter. The vertex array
// stays empty, but a core profile will not draw without one bound.
UiPainter::UiPainter(TextFont& font, PictureCache& pictures)
    : font_(font), pictures_(pictures), program_(std::make_unique<render::GlProgram>(kVertex, kFragment)) {
    glGenVertexArrays(1, &vao_);
}

UiPainter::~UiPainter() {
    for (auto& [key, t] : texts_) glDeleteTextures(1, &t.texture);
    glDeleteVertexArrays(1, &vao_);
}

// The returned reference holds only until the next call, which may empty the cache. Text that
// renders to nothing is cached with texture 0, so callers must check for it.
const UiPainter::TextTexture& UiPainter::Text(const std::string& text, float px, float wrap) {
    const std::string key = text + '\x1f' + std::to_string(static_cast<int>(px)) + '\x1f' + std::to_string(static_cast<int>(wrap));
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    if (texts_.size() > 600) {  // texts that change every frame (a clock) must not grow without end
        // The map holds bare GL names, so the textures have to be deleted before the entries go.
        for (auto& [k, t] : texts_) glDeleteTextures(1, &t.texture);
        texts_.clear();
    }
    TextTexture t;
    if (SDL_Surface* s = font_.Render(text, px, wrap)) {
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, s->pitch / 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s->w, s->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, s->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        // There are no mipmaps here, so the minifying filter must be plain linear; GL's default
        // expects them and would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t.w = s->w;
        t.h = s->h;
        SDL_FreeSurface(s);
    }
    return texts_.emplace(key, t).first->second;
}

// Relies on Draw having bound the program, the vertex array and texture unit 0. With texture 0 the
// previous binding stays, which does not matter for the modes that never use a sample.
void UiPainter::Quad(const Rect& r, const glm::vec4& colour, float radius, int mode, GLuint texture) {
    glUniform4f(program_->Uniform("uRect"), r.x, r.y, r.w, r.h);
    glUniform4f(program_->Uniform("uColor"), colour.r, colour.g, colour.b, colour.a);
    glUniform1f(program_->Uniform("uRadius"), radius);
    glUniform1i(program_->Uniform("uMode"), mode);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Width and height must be in the same pixels as the boxes. The time drives the picture motion
// alone. On return blending is off, while depth testing stays disabled and the viewport and
// program stay set, so drawing that follows must set what it needs.
void UiPainter::Draw(const std::vector<HudBox>& boxes, int width, int height, double seconds) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glUniform2f(program_->Uniform("uViewport"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    for (const HudBox& b : boxes) {
        switch (b.kind) {
            case HudBox::Kind::Dim:
            case HudBox::Kind::Panel:
                Quad(b.rect, b.color, b.radius, 0);
                break;
            case HudBox::Kind::Bar: {
                Rect filled = b.rect;
                filled.w = b.rect.w * b.fill;
                // Slivers under a pixel are skipped. The radius shrinks with the filled part: a
                // 200 wide bar at 0.25 is 50 wide, so its radius is at most 25.
                if (filled.w >= 1.0f) Quad(filled, b.color, std::min(b.radius, filled.w / 2), 3);
                break;
            }
            case HudBox::Kind::Button: {
                // This leaves the switch and not the loop, so an invisible button that has a text
                // still gets it drawn below.
                if (b.color.a <= 0.0f) break;  // a tap area over something drawn in the scene
                Rect shadow = b.rect;
                shadow.y += b.rect.h * 0.05f;
                Quad(shadow, {0, 0, 0, 0.3f}, b.radius, 0);
                Quad(b.rect, b.color, b.radius, 4);
                if (b.role == "feed") {
                    // The feed button shows an apple and a plus, the same fruit that flies to the dragon.
                    const float s = b.rect.w;
                    const float cx = b.rect.x + s / 2, cy = b.rect.y + b.rect.h / 2;
                    // Sizes are fractions of the button's width, so the drawing scales with it.
                    // Both strokes of the plus are centred 0.26 of the width right of the middle
                    // and 0.13 below it.
                    Quad({cx - s * 0.24f, cy - s * 0.2f, s * 0.48f, s * 0.44f}, {0.86f, 0.16f, 0.12f, 1}, s * 0.22f, 3);
                    Quad({cx - s * 0.02f, cy - s * 0.3f, s * 0.04f, s * 0.14f}, {0.4f, 0.25f, 0.1f, 1}, s * 0.02f, 0);
                    Quad({cx + s * 0.02f, cy - s * 0.3f, s * 0.12f, s * 0.06f}, {0.3f, 0.7f, 0.25f, 1}, s * 0.03f, 0);
                    Quad({cx + s * 0.16f, cy + s * 0.1f, s * 0.2f, s * 0.06f}, {1, 1, 1, 1}, s * 0.03f, 0);
                    Quad({cx + s * 0.23f, cy + s * 0.03f, s * 0.06f, s * 0.2f}, {1, 1, 1, 1}, s * 0.03f, 0);
                }
                break;
            }
            case HudBox::Kind::Picture: {
                const GLuint texture = pictures_.Texture(b.text);
                if (!texture) break;
                Rect r = b.rect;
                if (b.role == "hand") {  // the hand taps towards what it shows
                    // The absolute sine gives a tap about every 0.79 seconds, up to 12% of the
                    // height. Moving left while moving down follows the way the painted finger
                    // points.
                    const float bob = static_cast<float>(std::abs(std::sin(seconds * 4.0))) * r.h * 0.12f;
                    r.x -= bob * 0.6f;
                    r.y += bob;
                } else if (b.role == "speaker_figure") {
                    r.y += static_cast<float>(std::sin(seconds * 3.0)) * r.h * 0.01f;
                }
                Quad(r, b.color, 0, 2, texture);
                break;
            }
            case HudBox::Kind::Text:
                break;
        }
        // A picture's text is its name in the cache and must not be written out; dims, panels and
        // bars have their text ignored as well.
        if (!b.text.empty() && b.kind != HudBox::Kind::Picture && (b.kind == HudBox::Kind::Text || b.kind == HudBox::Kind::Button)) {
            // A 200 by 50 button is padded by 4 on each side, so its text wraps at 192.
            const float pad = b.kind == HudBox::Kind::Button ? 0.08f * std::min(b.rect.w, b.rect.h) : 0.0f;
            const TextTexture& t = Text(b.text, b.fontPx, b.rect.w - 2 * pad);
            if (!t.texture) continue;
            // Whole-pixel positions line texels up with screen pixels; in between, linear
            // filtering would blur the letters.
            const Rect r{std::round(b.rect.x + (b.rect.w - t.w) / 2), std::round(b.rect.y + (b.rect.h - t.h) / 2),
                         static_cast<float>(t.w), static_cast<float>(t.h)};
            // Red above 0.9 stands in for light text, which needs a shadow to be readable on a
            // light scene. The offset is 2 pixels at font size 36 and never under 1.
            if (b.kind == HudBox::Kind::Button || b.textColor.r > 0.9f) {
                Rect shadow = r;
                shadow.x += std::max(1.0f, b.fontPx / 18);
                shadow.y += std::max(1.0f, b.fontPx / 18);
                Quad(shadow, {0, 0, 0, 0.35f}, 0, 1, t.texture);
            }
            Quad(r, b.textColor, 0, 1, t.texture);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace app::ui

/*
 * Shows the game in an SDL window with OpenGL and feeds mouse, touch and keys to the engine. Each
 * frame ticks the game, handles the waiting events, then reads the scene, draws it, lays the HUD
 * boxes over it and swaps buffers; hit tests use the boxes of the last drawn frame. Run either
 * loops on its own or lets TextFrontEnd play a script, with the window hooked in after each frame
 * and for commands text mode does not know. Without HY_HAVE_SDL, Open only reports that there is
 * no window.
 */
#include "app/WindowFrontEnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#ifdef HY_HAVE_SDL
#include <chrono>
#include <algorithm>
#include <cctype>
#include <functional>
#include <cmath>
#include <iostream>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include "app/CommandInput.h"
#include "app/FramePacer.h"
#include "app/TextFrontEnd.h"
#include "app/SceneState.h"
#include "app/audio/SoundPlayer.h"
#include "app/render/SceneRenderer.h"
#include "app/render/SceneWalk.h"
#include "app/ui/HudLayout.h"
#include "app/ui/HudReader.h"
#include "app/ui/PictureCache.h"
#include "app/ui/TextFont.h"
#include "app/ui/UiPainter.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Narration.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "engine/Time.h"
#endif

namespace app {

#ifdef HY_HAVE_SDL

namespace {

// Measured in real seconds, so captions stay up equally long when frames run unpaced or the game
// is paused.
constexpr double kCaptionSeconds = 4.0;

// Cuts the blank between a script command and its argument. Blanks inside stay, so a key name or a
// path may hold spaces.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

// Everything the open window owns, and the state that passes from one frame to the next. `frame`,
// `hud`, `boxes` and the drawable size belong together: they describe the picture last drawn, and
// pointer positions are judged against them.
struct WindowFrontEnd::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::unique_ptr<ui::TextFont> font;
    std::unique_ptr<ui::PictureCache> pictures;
    std::unique_ptr<ui::UiPainter> painter;
    std::unique_ptr<render::SceneRenderer> scene;
    std::unique_ptr<audio::SoundPlayer> sound;
    render::SceneWalk walk;
    render::SceneFrame frame;
    std::vector<ui::HudBox> boxes;
    ui::HudModel hud;
    int drawW = 0, drawH = 0;
    bool paused = false;
    bool quit = false;
    bool fullscreen = false;
    struct Caption {
        std::string line;
        double shownAt;
    };
    std::deque<Caption> captions;
    // The pointer as the engine's input sees it: down, where, and where it was pressed.
    bool pointerDown = false;
    // Both are in drawable pixels from the top left, the same space as the boxes.
    glm::vec2 pointer{0.0f}, pressedAt{0.0f};
    const ui::HudBox* pressedBox = nullptr;
    // Kept as a role name because `boxes` is rebuilt with every drawn frame, so a pointer into it
    // would not last from press to release.
    std::string pressedRole;

    // The order matters: the painter goes before the pictures and the font it was built on, and
    // all drawing objects go before the GL context. It also cleans up after an Open that failed
    // halfway, hence the tests for what was really created.
    ~Impl() {
        sound.reset();
        painter.reset();
        pictures.reset();
        scene.reset();
        font.reset();
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    // Runs on while the game is paused, unlike engine::Time::time. Captions, the feed pulse and
    // the frame rate are timed with it.
    double RealSeconds() const { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

    // Builds the HUD and its boxes from a new scene reading. It must follow `walk.Read`, because
    // Project places the egg and the labels with the matrices in `frame`.
    void UpdateHud() {
        const SceneView view = ReadScene();
        hud = ui::HudReader::Read(view);
        // The feed button's click animation is the window's to play: a trigger it has not played yet starts
        // a short pulse, and playing it uses the trigger up, as an animator's state machine does.
        if (view.parenting && view.parenting->feed.id)
            if (auto* button = engine::Engine::Instance().Find(view.parenting->feed.id))
                if (auto* animator = button->GetComponent<engine::Animator>(); animator && animator->ConsumeTrigger("btnClick"))
                    feedPulseAt = RealSeconds();
        if (hud.feed) {
            // Half a sine wave over 0.3 s: the pulse is 0 at the press, 1 after 0.15 s and back to
            // 0 at the end.
            const double since = RealSeconds() - feedPulseAt;
            hud.feed->pulse = since >= 0 && since < 0.3 ? static_cast<float>(std::sin(since / 0.3 * 3.14159265)) : 0.0f;
        }
        // The tap area and the hand follow where slot 0's egg is drawn.
        if (view.parenting && !view.parenting->slots.empty())
            if (auto* egg = engine::Engine::Instance().Find(view.parenting->slots.front().model))
                hud.eggOnScreen = Project(egg->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
        if (!view.parenting) AddLabels();
        const double now = RealSeconds();
        // Under a script, text mode tells what happened and hands its lines over; otherwise they are ours.
        if (captionSource) {
            for (std::string& line : *captionSource) captions.push_back({std::move(line), now});
            captionSource->clear();
        } else {
            for (std::string& line : engine::Narration::Take()) captions.push_back({std::move(line), now});
        }
        while (!captions.empty() && (now - captions.front().shownAt > kCaptionSeconds || captions.size() > 4)) captions.pop_front();
        // By now the loop above has dropped lines older than four seconds and, beyond four lines,
        // the oldest ones: of six lines arriving together the last four are shown.
        for (const auto& c : captions) hud.captions.push_back(c.line);
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        // Text is measured with the font the painter draws with, so the boxes fit the text that
        // goes into them.
        boxes = ui::HudLayout::Compute(hud, drawW, drawH, [this](const std::string& t, float px, float wrap) {
            return font->Measure(t, px, wrap);
        });
    }

    // Texts on things drawn in the scene are shown where those things are, not in the HUD's list.
    void AddLabels() {
        // Remembers the texts that found a place in the scene, so that the same texts can be taken
        // out of the HUD's list at the end.
        std::vector<std::string> placed;
        std::function<void(engine::GameObject&)> walkObject = [&](engine::GameObject& o) {
            // Stops the whole branch, not just this object: the children of an inactive object are
            // not on show either.
            if (!o.activeSelf() || o.destroyPending()) return;
            auto* text = o.GetComponent<engine::Text>();
            if (text && text->enabled && o.GetComponent<engine::Renderer>()) {
                const glm::vec2 at = Project(o.transform().position());
                // Project answers -1 for a point behind the camera; a point beyond the left edge
                // is negative too and gets no label.
                if (at.x >= 0) {
                    hud.labels.push_back({text->text, at});
                    placed.push_back(text->text);
                }
            }
            for (engine::Transform* child : o.transform().children()) walkObject(child->gameObject());
        };
        for (engine::GameObject* root : engine::Engine::Instance().Roots()) walkObject(*root);
        // Matched by text, as the list entry is compared with nothing else. Buttons stay even when
        // a label carries the same words.
        std::erase_if(hud.others, [&](const ui::HudModel::Other& other) {
            return !other.button && std::find(placed.begin(), placed.end(), other.text) != placed.end();
        });
    }

    // Draws one picture into the back buffer without swapping it. The scene is read first, since
    // picking and the HUD both use the camera it leaves in `frame`; the HUD is painted last, on
    // top.
    void Draw() {
        SDL_GL_GetDrawableSize(window, &drawW, &drawH);
        // A window without area would make the aspect ratio below a division by zero.
        if (drawW <= 0 || drawH <= 0) return;
        const double seconds = engine::Time::time;
        walk.Read(frame, static_cast<float>(drawW) / static_cast<float>(drawH), seconds);
        scene->Draw(frame, drawW, drawH, seconds);
        PickPointerOver();
        UpdateHud();
        painter->Draw(boxes, drawW, drawH, RealSeconds());
    }

    std::int64_t framesDrawn = 0;
    double firstFrameAt = -1.0;

    void Frame(FramePacer& pacer) {
        pacer.WaitForNextFrame();
        if (firstFrameAt < 0) firstFrameAt = RealSeconds();
        ++framesDrawn;
        if (!paused) engine::Engine::Instance().Tick(FramePacer::kFrameSeconds);
        if (sound) sound->Update();
        Draw();
        SDL_GL_SwapWindow(window);
    }

    // Window pixels to drawable pixels (they differ on HiDPI screens).
    glm::vec2 ToDrawable(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        // With a drawable twice the window's width, 2560 to 1280, a mouse at x = 100 becomes 200.
        // A window size of 0 leaves the coordinate as it is.
        return {ww > 0 ? x * static_cast<float>(drawW) / ww : x, wh > 0 ? y * static_cast<float>(drawH) / wh : y};
    }
    // The way back from ToDrawable, for script positions that must enter as ordinary SDL mouse
    // events.
    glm::vec2 ToWindow(glm::vec2 p) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        return {drawW > 0 ? p.x * ww / drawW : p.x, drawH > 0 ? p.y * wh / drawH : p.y};
    }

    // Does nothing when no box is hit, when the object is gone or when it carries no Button.
    void PressAt(glm::vec2 p) {
        const ui::HudBox* hit = ui::HudLayout::Hit(boxes, p.x, p.y);
        if (!hit) return;
        // Buttons are pressed by the object the scene names; the window never looks one up by name.
        if (auto* object = engine::Engine::Instance().Find(hit->button.id))
            if (auto* button = object->GetComponent<engine::Button>()) button->Click();
    }

    // The engine's input counts pixels from the bottom left, y up.
    glm::vec2 ToInput(glm::vec2 p) const { return {p.x, static_cast<float>(drawH) - p.y}; }

    // Presses of the HUD follow the first finger or the mouse; the engine's input gets every finger, and the
    // mouse as both the pointer and finger 0, so a mouse drag turns the camera as a finger does.
    void PointerDown(glm::vec2 p, int finger) {
        // Told to the engine before the finger test, because a pinch needs the second finger as
        // well; only finger 0 goes on to press the HUD.
        engine::Input::TouchDown(finger, ToInput(p));
        if (finger != 0) return;
        pointerDown = true;
        pointer = pressedAt = p;
        const ui::HudBox* hit = ui::HudLayout::Hit(boxes, p.x, p.y);
        pressedRole = hit ? hit->role : std::string();
    }
    void PointerMove(glm::vec2 p, int finger) {
        if (finger == 0) pointer = p;
        // A mouse moving with no button held is no touch, so finger 0 reports moves only while it
        // is down. Its position is still kept for picking.
        if (finger != 0 || pointerDown) engine::Input::TouchMove(finger, ToInput(p));
    }
    void PointerUp(glm::vec2 p, int finger) {
        engine::Input::TouchUp(finger, ToInput(p));
        if (finger != 0) return;
        pointer = p;
        if (!pointerDown) return;
        pointerDown = false;
        // A press is a release on the button the press began on, after little movement: a drag that
        // turns the camera presses nothing.
        const ui::HudBox* hit = ui::HudLayout::Hit(boxes, p.x, p.y);
        // The allowed movement grows with the drawable: at 1280 by 720 it is 38.4 pixels, so a
        // release 40 pixels away presses nothing.
        const float slop = 0.03f * static_cast<float>(std::max(drawW, drawH));
        if (hit && hit->role == pressedRole && glm::length(p - pressedAt) < slop) PressAt(p);
    }

    // Fingers get small numbers in the order they go down, as the engine's touches expect.
    int FingerOf(SDL_FingerID id, bool down) {
        // A known finger keeps its number for as long as it is down.
        for (std::size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i] == id) return static_cast<int>(i);
        // A move or release of a finger that was never seen going down gets -1, which the event
        // handler ignores.
        if (!down) return -1;
        // Freed numbers are used again from the lowest: fingers A and B get 0 and 1, and if A
        // lifts, the next finger down becomes 0 and steers the HUD.
        for (std::size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i] == kNoFinger) {
                fingers[i] = id;
                return static_cast<int>(i);
            }
        fingers.push_back(id);
        return static_cast<int>(fingers.size() - 1);
    }
    static constexpr SDL_FingerID kNoFinger = -1;
    std::vector<SDL_FingerID> fingers;

    // The scene object under the pointer: the nearest model whose drawn bounds hold it.
    void PickPointerOver() {
        // Projects the eight corners of each mesh's bounding box and takes the screen rectangle
        // around them, so the test is by rectangle and not by exact shape.
        const glm::mat4 vp = frame.projection * frame.view;
        std::uint64_t best = 0;
        float bestDepth = 1e30f;
        for (const auto& d : frame.meshes) {
            glm::vec2 lo(1e30f), hi(-1e30f);
            float depth = 1e30f;
            bool behind = false;
            for (int c = 0; c < 8; ++c) {
                // The three bits of `c` choose the minimum or maximum on x, y and z: c = 5 takes
                // the maximum x, the minimum y and the maximum z.
                const glm::vec3 corner{c & 1 ? d.mesh->boundsMax.x : d.mesh->boundsMin.x, c & 2 ? d.mesh->boundsMax.y : d.mesh->boundsMin.y,
                                       c & 4 ? d.mesh->boundsMax.z : d.mesh->boundsMin.z};
                const glm::vec4 clip = vp * d.model * glm::vec4(corner, 1.0f);
                // A corner at or behind the camera cannot be divided by its w, so one such corner
                // rules the whole mesh out.
                if (clip.w <= 0.01f) {
                    behind = true;
                    break;
                }
                const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                const glm::vec2 px{(ndc.x * 0.5f + 0.5f) * drawW, (0.5f - ndc.y * 0.5f) * drawH};
                lo = glm::min(lo, px);
                hi = glm::max(hi, px);
                depth = std::min(depth, clip.w);
            }
            const glm::vec3 size = d.mesh->boundsMax - d.mesh->boundsMin;
            // The width is that of the mesh itself, before its model matrix scales it.
            if (behind || size.x > 30.0f) continue;  // the ground is under everything
            // Of the overlapping rectangles, the one whose nearest corner has the smallest depth
            // wins.
            if (pointer.x >= lo.x && pointer.x <= hi.x && pointer.y >= lo.y && pointer.y <= hi.y && depth < bestDepth) {
                best = d.object;
                bestDepth = depth;
            }
        }
        // Set on every drawn frame, with 0 when nothing is under the pointer, so an old pick does
        // not linger.
        engine::Input::SetPointerOver(best);
    }

    // Where slot 0's egg is drawn, for the tap area and the hand that points at it.
    glm::vec2 Project(const glm::vec3& world) const {
        // Takes a world point to drawable pixels with y down. The middle of the view lands at half
        // the width and height, 640 and 360 in a 1280 by 720 drawable; y is flipped because OpenGL
        // counts it upwards.
        const glm::vec4 clip = frame.projection * frame.view * glm::vec4(world, 1.0f);
        if (clip.w <= 0.01f) return glm::vec2(-1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * drawW, (0.5f - ndc.y * 0.5f) * drawH};
    }

    // Press and release both go through here, so the engine sees one spelling for a key: "Left
    // Shift" becomes "left shift" each time.
    static std::string KeyName(SDL_Keycode key) {
        std::string name = SDL_GetKeyName(key);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }

    // Saves the drawable as a PNG. A failure is logged and, if the caller passed `error`,
    // described there; an `error` left empty means success.
    void Screenshot(const std::string& path, std::string* error = nullptr) {
        // Four bytes a pixel, as read below. A pack alignment of 1 keeps OpenGL from padding the
        // rows.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(drawW) * drawH * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, drawW, drawH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, drawW, drawH, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot) {
            if (error) *error = SDL_GetError();
            return;
        }
        for (int y = 0; y < drawH; ++y) {
            auto* row = static_cast<unsigned char*>(shot->pixels) + static_cast<std::size_t>(y) * shot->pitch;
            // OpenGL hands over the bottom row first and a picture file starts at the top, so row
            // 0 is taken from row drawH - 1. Rows are placed by `pitch`, which may be wider than
            // the pixels.
            std::memcpy(row, pixels.data() + static_cast<std::size_t>(drawH - 1 - y) * drawW * 4, static_cast<std::size_t>(drawW) * 4);
            // Whatever alpha the blending left behind would make parts of the saved picture
            // see-through, so every pixel is made opaque.
            for (int x = 0; x < drawW; ++x) row[x * 4 + 3] = 255;
        }
        // Written beside the target and renamed into place, so a reader never sees half a picture.
        const std::string partial = path + ".partial";
        if (IMG_SavePNG(shot, partial.c_str()) == 0 && std::rename(partial.c_str(), path.c_str()) == 0) {
            engine::Log::Info("Screenshot saved: " + path);
        } else {
            // Leaves no partial file behind when writing or renaming failed.
            std::remove(partial.c_str());
            if (error) *error = fmt::format("cannot write the screenshot {}: {}", path, IMG_GetError());
            engine::Log::Warn(fmt::format("cannot write the screenshot {}: {}", path, IMG_GetError()));
        }
        SDL_FreeSurface(shot);
    }

    void ToggleFullscreen() {
        fullscreen = !fullscreen;
        // The desktop kind of fullscreen keeps the screen's resolution; 0 goes back to a window.
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_KEYDOWN:
                // Auto-repeat of a held key is kept from the engine, which gets one press and one
                // release.
                if (!e.key.repeat) engine::Input::Key(KeyName(e.key.keysym.sym), true);
                if (e.key.keysym.sym == SDLK_ESCAPE) quit = true;
                else if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                else if (e.key.keysym.sym == SDLK_F12)
                    Screenshot(fmt::format("{}/screenshot-{}.png", engine::Application::PersistentDataPath(), engine::Time::frameCount));
                else if (e.key.keysym.sym == SDLK_m && sound) sound->ToggleMute();
                break;
            case SDL_KEYUP:
                engine::Input::Key(KeyName(e.key.keysym.sym), false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as a made-up mouse. Those are skipped here and in the
                // two mouse cases below, or each touch would count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                engine::Input::SetMousePosition(ToInput(ToDrawable(e.button.x, e.button.y)));
                // The engine numbers the buttons 0 for left, 1 for right and 2 for any other; only
                // the left one also acts as finger 0.
                engine::Input::MouseButton(e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, true);
                if (e.button.button == SDL_BUTTON_LEFT) PointerDown(ToDrawable(e.button.x, e.button.y), 0);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                engine::Input::SetMousePosition(ToInput(ToDrawable(e.motion.x, e.motion.y)));
                PointerMove(ToDrawable(e.motion.x, e.motion.y), 0);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                engine::Input::SetMousePosition(ToInput(ToDrawable(e.button.x, e.button.y)));
                engine::Input::MouseButton(e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, false);
                if (e.button.button == SDL_BUTTON_LEFT) PointerUp(ToDrawable(e.button.x, e.button.y), 0);
                break;
            case SDL_MOUSEWHEEL:
                // The pinch made below scales with the drawable's height: one notch at 720 pixels
                // is 43.2 pixels, and a notch the other way is negative.
                engine::Input::Wheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                // The camera zooms by pinching; a notch of the wheel is a short pinch, away from the player
                // bringing the camera closer.
                engine::Input::SimulatePinch(static_cast<float>(e.wheel.y) * 0.06f * static_cast<float>(drawH), 6);
                break;
            case SDL_FINGERDOWN:
                // SDL gives finger positions as fractions of the window from 0 to 1, so they are
                // scaled straight to drawable pixels.
                if (int f = FingerOf(e.tfinger.fingerId, true); f >= 0) PointerDown({e.tfinger.x * drawW, e.tfinger.y * drawH}, f);
                break;
            case SDL_FINGERMOTION:
                if (int f = FingerOf(e.tfinger.fingerId, false); f >= 0) PointerMove({e.tfinger.x * drawW, e.tfinger.y * drawH}, f);
                break;
            case SDL_FINGERUP:
                if (int f = FingerOf(e.tfinger.fingerId, false); f >= 0) {
                    PointerUp({e.tfinger.x * drawW, e.tfinger.y * drawH}, f);
                    // Freed only after PointerUp has used the number, so a later finger can take
                    // it.
                    fingers[static_cast<std::size_t>(f)] = kNoFinger;
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // The game's time stands still while nobody can see it; every change is already saved,
                    // since the store writes each one through as it happens.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Minimising may bring both events; testing `paused` first logs the pause
                        // once.
                        if (!paused) engine::Log::Info("Window hidden: the game pauses");
                        paused = true;
                        if (sound) sound->Pause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (paused) engine::Log::Info("Window shown: the game goes on");
                        paused = false;
                        if (sound) sound->Pause(false);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }

    void PumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }

    // Borrowed from Run while a script plays and null otherwise. It decides whether captions come
    // from text mode's output or directly from the narration.
    std::deque<std::string>* captionSource = nullptr;
    // Starts far enough in the past that no pulse shows before the first press.
    double feedPulseAt = -10.0;
    // Input a script asked for, played one step a frame so a drag moves as a hand does.
    std::deque<std::vector<SDL_Event>> synthetic;

    // Releases one step, which may hold several events. They go through SDL's own queue, so
    // scripted input takes the same path through Handle as a player's.
    void PlaySynthetic() {
        if (synthetic.empty()) return;
        for (SDL_Event& e : synthetic.front()) SDL_PushEvent(&e);
        synthetic.pop_front();
    }

    // Builds a left-button or motion event at a point given in drawable pixels. The position is
    // turned into window pixels because Handle converts it back.
    SDL_Event Mouse(Uint32 type, glm::vec2 drawable, bool held) const {
        const glm::vec2 at = ToWindow(drawable);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(at.y);
            e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
        }
        return e;
    }

    // The window's own script commands; false for a line that is none of them.
    bool Extra(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "click") {
            glm::vec2 at;
            std::string role;
            if (!(words >> at.x >> at.y)) {
                // The text was not two numbers, so the stream's failure is cleared and the line is
                // read again from the start, this time as a box's role: "click feed" aims at the
                // middle of the feed box.
                words.clear();
                words.seekg(0);
                words >> command >> role;
                const ui::HudBox* box = BoxOf(role);
                if (!box) {
                    std::cerr << "click: expected X Y in drawable pixels, or a box on show (egg, feed, answer0, speaker ...)\n";
                    return true;
                }
                at = {box->rect.x + box->rect.w / 2, box->rect.y + box->rect.h / 2};
            }
            // Press and release are separate steps and so fall in separate frames. Nothing has
            // been clicked when the command returns; the frames that follow, such as those of a
            // \"wait\", play it.
            synthetic.push_back({Mouse(SDL_MOUSEMOTION, at, false), Mouse(SDL_MOUSEBUTTONDOWN, at, true)});
            synthetic.push_back({Mouse(SDL_MOUSEBUTTONUP, at, false)});
            return true;
        }
        if (command == "drag") {
            glm::vec2 a, b;
            if (!(words >> a.x >> a.y >> b.x >> b.y)) {
                std::cerr << "drag: expected X1 Y1 X2 Y2 in drawable pixels\n";
                return true;
            }
            synthetic.push_back({Mouse(SDL_MOUSEMOTION, a, false), Mouse(SDL_MOUSEBUTTONDOWN, a, true)});
            // Ten equal moves, one a frame: from x = 100 to 200 the pointer passes 110, 120 and so
            // on to 200. With the press before and the release after, a drag takes twelve frames.
            for (int i = 1; i <= 10; ++i) synthetic.push_back({Mouse(SDL_MOUSEMOTION, a + (b - a) * (i / 10.0f), true)});
            synthetic.push_back({Mouse(SDL_MOUSEBUTTONUP, b, false)});
            return true;
        }
        if (command == "wheel") {
            int notches = 0;
            // Accepts 1 to 50 notches either way; 0 would do nothing and is refused like text that
            // is no number.
            if (!(words >> notches) || notches == 0 || std::abs(notches) > 50) {
                std::cerr << "wheel: expected a number of notches, such as 3 (closer) or -3\n";
                return true;
            }
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.y = notches;
            e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            synthetic.push_back({e});
            return true;
        }
        if (command == "key") {
            std::string name;
            // Takes the rest of the line, since key names such as "Left Shift" hold a blank.
            std::getline(words, name);
            name = Trim(name);
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
            if (e.key.keysym.sym == SDLK_UNKNOWN) {
                std::cerr << "key: unknown key " << name << '\n';
                return true;
            }
            // The release is a copy of the press with another type, played one frame later, so the
            // game has a frame in which the key is down.
            SDL_Event up = e;
            up.type = SDL_KEYUP;
            synthetic.push_back({e});
            synthetic.push_back({up});
            return true;
        }
        if (command == "resize") {
            int width = 0, height = 0;
            if (!(words >> width >> height) || width < 100 || height < 100 || width > 8000 || height > 8000) {
                std::cerr << "resize: expected WIDTH HEIGHT from 100 to 8000\n";
                return true;
            }
            SDL_SetWindowSize(window, width, height);
            // Events are handled and a picture drawn at once, so a following "layout" or "click"
            // works with boxes computed for the window as it is now.
            PumpEvents();
            Draw();
            return true;
        }
        if (command == "layout") {
            // Written straight to the terminal and not through the caption stream, so it never
            // shows up as a caption.
            std::cout << LayoutJson() << std::endl;
            return true;
        }
        if (command == "screenshot") {
            std::string path;
            std::getline(words, path);
            path = Trim(path);
            std::string error;
            Screenshot(path, &error);
            if (!error.empty()) std::cerr << error << '\n';
            return true;
        }
        return false;
    }

    // The answer points into `boxes` and holds only until the next drawn frame rebuilds them.
    const ui::HudBox* BoxOf(const std::string& role) const {
        for (const auto& b : boxes)
            if (b.role == role) return &b;
        return nullptr;
    }

    // One line of JSON with every box of the last drawn frame. Rectangles are x, y, width, height
    // in drawable pixels, the unit "click" and "drag" take.
    std::string LayoutJson() const {
        std::string out = fmt::format("{{\"drawable\":[{},{}],\"boxes\":[", drawW, drawH);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto& b = boxes[i];
            out += fmt::format("{}{{\"role\":\"{}\",\"rect\":[{:.1f},{:.1f},{:.1f},{:.1f}],\"font\":{:.1f},\"pressable\":{}}}",
                               i ? "," : "", b.role, b.rect.x, b.rect.y, b.rect.w, b.rect.h, b.fontPx, b.pressable);
        }
        return out + "]}";
    }
};

// Opens the window and loads what drawing needs, or answers null with the reason in `why`. Each
// early return destroys `impl`, whose destructor undoes the steps taken so far.
std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(int width, int height, std::string& why) {
    // With neither variable set there is no X11 or Wayland session to open a window in, so this is
    // answered before SDL is started.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        why = "no display found";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = fmt::format("the display cannot be opened ({})", SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        why = fmt::format("fonts cannot be drawn ({})", TTF_GetError());
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Smoothed edges (4x multisampling) where a graphics card draws them; Mesa's software renderer pays about
    // a third of its frame for them, so there the window is opened again without.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Multisampling is fixed when a window and its context are created, so changing it means
    // making both anew. The old pair is removed first, which lets this be called a second time.
    auto open = [&](bool multisample) {
        if (impl->gl) SDL_GL_DeleteContext(impl->gl);
        if (impl->window) SDL_DestroyWindow(impl->window);
        impl->gl = nullptr;
        impl->window = nullptr;
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
        impl->window = SDL_CreateWindow("Hatchling Yard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (impl->window) impl->gl = SDL_GL_CreateContext(impl->window);
        return impl->gl != nullptr;
    };
    if (open(true)) {
        // Can be asked only now, since OpenGL answers nothing without a current context, and
        // creating the context made it current. The answer may be null, hence the empty name.
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string name = renderer ? renderer : "";
        if (name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos) open(false);
    } else {
        open(false);  // some drivers offer no multisampling
    }
    // Tested once for all the paths above, including a second attempt that failed after the first
    // had worked.
    if (!impl->gl) {
        why = fmt::format("no OpenGL 3.3 window could be opened ({})", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);  // frames are paced by the game's own clock
    try {
        impl->font = std::make_unique<ui::TextFont>(ui::TextFont::DefaultPaths());
        impl->pictures = std::make_unique<ui::PictureCache>();
        impl->painter = std::make_unique<ui::UiPainter>(*impl->font, *impl->pictures);
        // The scene takes its textures from the same cache as the HUD. The callback holds a plain
        // pointer, which stays good when `impl` is moved below because the cache itself does not
        // move.
        ui::PictureCache* pictures = impl->pictures.get();
        impl->scene = std::make_unique<render::SceneRenderer>([pictures](const std::string& name) { return pictures->Texture(name); });
    } catch (const std::exception& e) {
        // Whatever the font, cache, painter or renderer throws while being built becomes the
        // reason shown to the caller.
        why = e.what();
        return nullptr;
    }
    glEnable(GL_MULTISAMPLE);
    SDL_GL_GetDrawableSize(impl->window, &impl->drawW, &impl->drawH);
    return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(impl)));
}

namespace {
// Tells, when the window closes, how many frames it drew and how fast: the figure a slow machine shows.
struct FrameReport {
    WindowFrontEnd::Impl& w;
    // Runs on whichever return leaves Run. A single frame gives no rate, so at least two are
    // needed; 600 frames in 10 s are told as 60.0 a second.
    ~FrameReport() {
        const double seconds = w.RealSeconds() - w.firstFrameAt;
        if (w.framesDrawn > 1 && seconds > 0)
            engine::Log::Info(fmt::format("Window: {} frames drawn in {:.2f} s, {:.1f} frames a second at {}x{}", w.framesDrawn,
                                          seconds, static_cast<double>(w.framesDrawn) / seconds, w.drawW, w.drawH));
    }
};
}  // namespace

namespace {

// Passes text mode's output on to the terminal and keeps each line it prints of what happened, for the
// captions (the screen's own JSON lines are not captions).
class CaptionTee : public std::streambuf {
public:
    CaptionTee(std::ostream& out, std::deque<std::string>& lines) : out_(out), lines_(lines) {}

protected:
    // The stream has no buffer of its own, so each character comes through here and reaches the
    // terminal at once, while a copy builds up the current line. Returning 0 for EOF reports
    // success, as there was nothing to write.
    int overflow(int c) override {
        if (c == EOF) return 0;
        out_.put(static_cast<char>(c));
        if (c == '\n') {
            // Only finished lines are handed over; UpdateHud collects them and empties the list.
            if (!line_.empty() && line_[0] != '{') lines_.push_back(line_);
            line_.clear();
        } else {
            line_ += static_cast<char>(c);
        }
        return c;
    }
    int sync() override {
        out_.flush();
        return 0;
    }

private:
    std::ostream& out_;
    std::deque<std::string>& lines_;
    std::string line_;
};

}  // namespace

// Plays until the window closes, the game fails, the script ends or the asked-for screenshot is
// taken. Answers 0 for a normal end, 1 for a fatal error and 2 when the screenshot could not be
// written.
int WindowFrontEnd::Run(WindowRun run) {
    Impl& w = *impl_;
    FrameReport report{w};
    w.sound = audio::SoundPlayer::Open(run.musicVolume, run.effectsVolume);
    auto& engine = engine::Engine::Instance();
    auto fatal = [&] { return engine.FatalMessage().has_value(); };
    // Empty until the screenshot has been tried. Once set it ends the run and also keeps a second
    // picture from being taken.
    std::optional<int> result;
    // The frame at `after` seconds of game time (or the last one) goes to the screenshot file.
    auto shootIfDue = [&](bool atEnd) {
        if (!run.screenshotFile || result) return;
        // The tiny margin makes up for rounding: game time is a sum of 1/60 s steps and may come
        // out a hair below the second asked for, which would cost one frame more.
        if (!atEnd && (!run.after || engine::Time::time + 1e-9 < *run.after)) return;
        std::string error;
        w.Screenshot(*run.screenshotFile, &error);
        if (!error.empty()) std::cerr << "hatchlingyard: " << error << '\n';
        result = error.empty() ? 0 : 2;
    };
    // After each frame: the input of the frame gone by, the sounds, the picture; false ends the run.
    auto afterFrame = [&]() {
        if (w.firstFrameAt < 0) w.firstFrameAt = w.RealSeconds();
        ++w.framesDrawn;
        // Queued before the events are pumped, so a scripted step is handled within the same
        // frame.
        w.PlaySynthetic();
        w.PumpEvents();
        if (w.sound) w.sound->Update();
        w.Draw();
        // The picture is read from the back buffer, so it is taken after drawing and before the
        // swap, which leaves that buffer's contents undefined.
        shootIfDue(false);
        SDL_GL_SwapWindow(w.window);
        return !w.quit && !result;
    };

    if (!run.script) {
        FramePacer pacer(!run.fast);
        // The loop tests the same conditions afterFrame answers with, so its answer is not needed
        // here.
        while (!w.quit && !fatal() && !result) {
            pacer.WaitForNextFrame();
            if (!w.paused) engine.Tick(FramePacer::kFrameSeconds);
            afterFrame();
        }
        return fatal() ? 1 : result.value_or(0);
    }

    std::deque<std::string> said;
    CaptionTee tee(std::cout, said);
    std::ostream out(&tee);
    // Set before the first Draw, so the narration is left for text mode to take and print; its
    // lines come back as captions through the tee.
    w.captionSource = &said;
    auto input = CommandInput::FromOwnedStream(std::move(run.script));
    // Text mode does the ticking and pacing in this branch, and calls afterFrame once for each of
    // its frames.
    TextFrontEnd text(*input, out, std::cerr, !run.fast);
    text.SetWindowHooks(afterFrame, [&](const std::string& line) { return w.Extra(line); });
    // The first picture is there before any command, so a click finds the buttons where they are drawn.
    w.Draw();
    const int code = text.Run();
    out.flush();
    // A screenshot asked for later than the script reaches: the game runs on until then.
    if (code == 0 && run.screenshotFile && !result && !w.quit && !fatal()) {
        FramePacer pacer(!run.fast);
        while (run.after && engine::Time::time + 1e-9 < *run.after && !w.quit && !fatal() && !result) {
            pacer.WaitForNextFrame();
            engine.Tick(FramePacer::kFrameSeconds);
            afterFrame();
        }
        shootIfDue(true);
    }
    // `said` is a local of this call, so the pointer to it must not outlive the return.
    w.captionSource = nullptr;
    // An error wins over the screenshot's result. The fatal test is repeated because the game may
    // have failed in the extra frames, after the script had ended with 0.
    if (code != 0 || fatal()) return code ? code : 1;
    return result.value_or(0);
}

#else

// Empty, but it has to be a complete type for the constructor and destructor below to compile in
// this build too.
struct WindowFrontEnd::Impl {};

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(int, int, std::string& why) {
    why = "this build has no window support";
    return nullptr;
}

// Open hands out no front-end in this build, so there is nothing to run.
int WindowFrontEnd::Run(WindowRun) { return 0; }

#endif

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here and not in the header, because destroying the unique_ptr needs the full definition
// of Impl.
WindowFrontEnd::~WindowFrontEnd() = default;

}  // namespace app

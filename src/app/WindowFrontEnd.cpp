#include "app/WindowFrontEnd.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/FramePacer.h"
#include "app/SceneState.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

#ifdef HY_HAVE_SDL
#include <SDL.h>
#include <SDL_ttf.h>
#endif

namespace app {

#ifdef HY_HAVE_SDL

namespace {

constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};

struct Hit {
    SDL_Rect rect;
    std::string object;
};

}  // namespace

struct WindowFrontEnd::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    TTF_Font* title = nullptr;
    int width = 0, height = 0;
    std::vector<Hit> hits;

    ~Impl() {
        if (title) TTF_CloseFont(title);
        if (font) TTF_CloseFont(font);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }

    void Fill(SDL_Rect r, SDL_Color c) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer, &r);
    }

    // Draws text centred on x, or starting at x; answers its height.
    int Text(TTF_Font* f, const std::string& text, int x, int y, SDL_Color color, bool centre) {
        if (text.empty()) return TTF_FontHeight(f);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), color, static_cast<Uint32>(width - 80));
        if (!surface) return TTF_FontHeight(f);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_Rect dst{centre ? x - surface->w / 2 : x, y, surface->w, surface->h};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_DestroyTexture(texture);
        const int h = surface->h;
        SDL_FreeSurface(surface);
        return h;
    }

    void Bar(int x, int y, int w, int h, float fill) {
        Fill({x, y, w, h}, {40, 46, 62, 255});
        Fill({x + 3, y + 3, static_cast<int>((w - 6) * fill), h - 6}, {242, 170, 60, 255});
    }

    void Draw(const SceneView& view) {
        hits.clear();
        SDL_GetRendererOutputSize(renderer, &width, &height);
        SDL_SetRenderDrawColor(renderer, 24, 30, 44, 255);
        SDL_RenderClear(renderer);
        const SDL_Color white{236, 236, 240, 255}, dim{150, 160, 180, 255};
        if (view.loading) {
            Text(title, "Hatchling Yard", width / 2, height / 3 - 40, white, true);
            const int barW = std::min(560, width - 120);
            Bar(width / 2 - barW / 2, height / 2, barW, 28, view.loading->progress);
            Text(font, view.loading->text, width / 2, height / 2 + 44, dim, true);
            return;
        }
        int y = 24;
        std::string panels;
        for (const auto& p : view.panels) panels += (panels.empty() ? "" : ", ") + p;
        y += Text(font, panels.empty() ? "No panel open" : panels, 32, y, dim, false) + 16;
        if (view.ui.empty())
            Text(font, "Nothing on this panel can be pressed yet.", width / 2, height / 2, dim, true);
        for (const auto& e : view.ui) {
            if (y > height - 40) break;
            if (e.interactable) {
                SDL_Rect r{32, y, std::min(360, width - 64), 44};
                Fill(r, *e.interactable ? SDL_Color{70, 120, 200, 255} : SDL_Color{60, 64, 74, 255});
                Text(font, e.text && !e.text->empty() ? *e.text : e.object, r.x + r.w / 2, y + 10, white, true);
                hits.push_back({r, e.object});
                y += 56;
            } else if (e.fill) {
                Text(font, e.object, 32, y, dim, false);
                Bar(220, y, std::min(360, width - 260), 24, *e.fill);
                y += 36;
            } else if (e.text && !e.text->empty()) {
                y += Text(font, *e.text, 32, y, white, false) + 10;
            }
        }
    }

    void Press(int x, int y) {
        for (const auto& h : hits) {
            SDL_Point p{x, y};
            if (!SDL_PointInRect(&p, &h.rect)) continue;
            if (auto* object = engine::Engine::Instance().FindByName(h.object))
                if (auto* button = object->GetComponent<engine::Button>()) button->Click();
            return;
        }
    }

    void Screenshot() {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return;
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
        const std::string path = fmt::format("{}/screenshot-{}.bmp", engine::Application::PersistentDataPath(),
                                             engine::Time::frameCount);
        if (SDL_SaveBMP(shot, path.c_str()) == 0) engine::Log::Info("Screenshot saved: " + path);
        SDL_FreeSurface(shot);
    }
};

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(int width, int height, std::string& why) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        why = "no display found";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        why = fmt::format("the display cannot be opened ({})", SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        why = fmt::format("fonts cannot be drawn ({})", TTF_GetError());
        return nullptr;
    }
    for (const char* path : kFontPaths) {
        if (!impl->font) impl->font = TTF_OpenFont(path, 22);
        if (!impl->title) impl->title = TTF_OpenFont(path, 48);
    }
    if (!impl->font || !impl->title) {
        why = "the DejaVu font is not installed";
        return nullptr;
    }
    impl->window = SDL_CreateWindow("Hatchling Yard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (impl->window) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (impl->window && !impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        why = fmt::format("no window could be opened ({})", SDL_GetError());
        return nullptr;
    }
    impl->width = width;
    impl->height = height;
    return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(std::move(impl)));
}

int WindowFrontEnd::Run() {
    FramePacer pacer(true);
    auto& engine = engine::Engine::Instance();
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return 0;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return 0;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12) impl_->Screenshot();
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
                impl_->Press(event.button.x, event.button.y);
        }
        pacer.WaitForNextFrame();
        engine.Tick(FramePacer::kFrameSeconds);
        if (engine.FatalMessage()) return 1;
        impl_->Draw(ReadScene());
        SDL_RenderPresent(impl_->renderer);
    }
}

#else

struct WindowFrontEnd::Impl {};

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(int, int, std::string& why) {
    why = "this build has no window support";
    return nullptr;
}

int WindowFrontEnd::Run() { return 0; }

#endif

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowFrontEnd::~WindowFrontEnd() = default;

}  // namespace app

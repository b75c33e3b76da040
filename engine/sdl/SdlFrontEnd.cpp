#include "engine/sdl/SdlFrontEnd.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Visibility.h"

namespace engine {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Window events become the pointer events the input module already understands.
class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(bool* quitFlag, SDL_Window* w) : quit(quitFlag), window(w) {}
    void Collect(double now, std::vector<PointerEvent>& out) override {
        SDL_Event e;
        int h = Screen::Height();
        int winW = 1, winH = 1;
        SDL_GetWindowSize(window, &winW, &winH);
        while (SDL_PollEvent(&e)) {
            PointerEvent p;
            p.time = now;
            switch (e.type) {
                case SDL_QUIT: *quit = true; continue;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) continue;
                    p.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::MouseDown : PointerEvent::Kind::MouseUp;
                    p.position = {static_cast<float>(e.button.x), static_cast<float>(h - e.button.y)};
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
                    p.kind = PointerEvent::Kind::MouseMove;
                    p.position = {static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y)};
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION:
                    p.kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::FingerDown
                             : e.type == SDL_FINGERUP ? PointerEvent::Kind::FingerUp
                                                      : PointerEvent::Kind::FingerMove;
                    p.finger = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
                    p.position = {e.tfinger.x * static_cast<float>(winW), (1.0f - e.tfinger.y) * static_cast<float>(winH)};
                    break;
                default: continue;
            }
            out.push_back(p);
        }
    }

private:
    bool* quit;
    SDL_Window* window;
};

}  // namespace

struct SdlFrontEnd::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    bool quit = false;
    bool ttfStarted = false;
    std::unordered_map<std::string, SDL_Texture*> labels;

    ~Impl() {
        for (auto& [k, t] : labels) SDL_DestroyTexture(t);
        if (font) TTF_CloseFont(font);
        if (ttfStarted) TTF_Quit();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Texture* Label(const std::string& text, Color c) {
        if (!font || text.empty()) return nullptr;
        SDL_Color sc = ToSdl(c);
        std::string key = text + "#" + std::to_string(sc.r) + "," + std::to_string(sc.g) + "," + std::to_string(sc.b);
        auto it = labels.find(key);
        if (it != labels.end()) return it->second;
        if (labels.size() > 512) {  // bounded cache: labels change with game text
            for (auto& [k, t] : labels) SDL_DestroyTexture(t);
            labels.clear();
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), sc);
        if (!s) return nullptr;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        labels[key] = t;
        return t;
    }

    void Draw() {
        Camera* cam = Camera::Main();
        Color bg = cam ? cam->GetBackgroundColor() : Color{0.1f, 0.1f, 0.12f, 1};
        SDL_Color b = ToSdl(bg);
        SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, 255);
        SDL_RenderClear(renderer);
        if (cam) {
            int h = Screen::Height();
            for (const DrawItem& item : CollectDrawList(cam)) {
                Vector3 lo = cam->WorldToScreenPoint(item.bounds.Min());
                Vector3 hi = cam->WorldToScreenPoint(item.bounds.Max());
                SDL_Rect r{static_cast<int>(lo.x), static_cast<int>(h - hi.y), static_cast<int>(hi.x - lo.x),
                           static_cast<int>(hi.y - lo.y)};
                SDL_Color c = ToSdl(item.color);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                switch (item.kind) {
                    case DrawKind::Sprite:
                    case DrawKind::ToolkitSprite: {
                        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, static_cast<Uint8>(c.a * 0.6f));
                        SDL_RenderFillRect(renderer, &r);
                        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                        SDL_RenderDrawRect(renderer, &r);
                        DrawLabel(item.image, {1, 1, 1, 1}, r, false);
                        break;
                    }
                    case DrawKind::Line: SDL_RenderDrawLine(renderer, r.x, r.y, r.x + r.w, r.y + r.h); break;
                    case DrawKind::Text: DrawLabel(item.image, item.color, r, true); break;
                    case DrawKind::Particles: {
                        SDL_Rect dot{r.x + r.w / 2 - 2, r.y + r.h / 2 - 2, 4, 4};
                        SDL_RenderFillRect(renderer, &dot);
                        break;
                    }
                }
            }
        }
        // The running scene's name in a corner: a window with nothing to draw still says where it is.
        if (Engine* e = Engine::CurrentOrNull()) {
            SDL_Rect corner{8, 8, 0, 0};
            if (SDL_Texture* t = Label(e->ActiveScene().GetName(), {0.6f, 0.6f, 0.6f, 1})) {
                SDL_QueryTexture(t, nullptr, nullptr, &corner.w, &corner.h);
                SDL_RenderCopy(renderer, t, nullptr, &corner);
            }
        }
        SDL_RenderPresent(renderer);
    }

    void DrawLabel(const std::string& text, Color c, const SDL_Rect& r, bool centred) {
        SDL_Texture* t = Label(text, c);
        if (!t) return;
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        if (!centred && (w > r.w * 2 || r.w < 8)) return;  // too small a box to label
        SDL_Rect dst{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
        SDL_RenderCopy(renderer, t, nullptr, &dst);
    }
};

// Draws after every frame, as the last phase.
class SdlDrawModule final : public EngineModule {
public:
    explicit SdlDrawModule(SdlFrontEnd::Impl* i) : impl(i) {}
    void Render() override { impl->Draw(); }

private:
    SdlFrontEnd::Impl* impl;
};

SdlFrontEnd::SdlFrontEnd() : impl(std::make_unique<Impl>()) {}
SdlFrontEnd::~SdlFrontEnd() = default;

bool SdlFrontEnd::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool SdlFrontEnd::Open(Engine& engine, const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("Window: cannot start video: ") + SDL_GetError());
        return false;
    }
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_SHOWN);
    if (!impl->window) {
        Log::Warning(std::string("Window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        Log::Warning(std::string("Window: cannot draw: ") + SDL_GetError());
        return false;
    }
    if (TTF_Init() == 0) {
        impl->ttfStarted = true;
        impl->font = TTF_OpenFont(kFontPath, 14);
        if (!impl->font) Log::Warning(std::string("Window: no font at ") + kFontPath + "; text is not drawn");
    }
    Screen::SetSize(width, height);
    auto* input = engine.GetModule<InputModule>();
    if (!input) input = &engine.AddModule<InputModule>();
    input->SetSource(std::make_unique<SdlInputSource>(&impl->quit, impl->window));
    engine.AddModule<SdlDrawModule>(impl.get());
    return true;
}

void SdlFrontEnd::Run(Engine& engine, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / engine.TargetFrameRate());
    auto start = Clock::now();
    auto last = start;
    while (!impl->quit) {
        auto now = Clock::now();
        if (seconds >= 0 && std::chrono::duration<double>(now - start).count() >= seconds) break;
        float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
        last = now;
        engine.RunFrame(dt);
        auto next = now + frame;
        std::this_thread::sleep_until(next);
    }
}

bool SdlFrontEnd::CloseRequested() const { return impl->quit; }

}  // namespace engine

/*
 * Draws the running scene into a surface in memory and writes it out as PNG files. The canvas
 * opens its surface, software renderer and scene drawer together on the first Render, and makes
 * them anew when the screen size changes. Saving and pixel reads use whatever the last Render left
 * there. The series checks the engine's unscaled time on each call and drives a canvas of its own
 * when a picture is due.
 */
#include "engine/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/sdl/SceneDrawer.h"

namespace engine {

struct OffscreenCanvas::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneDrawer> drawer;

    ~Impl() { Close(); }
    void Close() {
        // The order matters: the drawer's textures belong to the renderer, and the renderer draws
        // into the surface, so each goes before what it depends on.
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
    bool Open(int w, int h) {
        if (surface && surface->w == w && surface->h == h) return true;
        Close();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            Log::Error(std::string("Screenshot: cannot make a canvas: ") + SDL_GetError());
            Close();
            return false;
        }
        drawer = std::make_unique<SceneDrawer>(renderer);
        return true;
    }
};

OffscreenCanvas::OffscreenCanvas() : impl(std::make_unique<Impl>()) {}
OffscreenCanvas::~OffscreenCanvas() = default;

bool OffscreenCanvas::Render(bool force) {
    if (!impl->Open(Screen::Width(), Screen::Height())) return false;
    // Draw returns false for an unchanged frame when not forced; the surface still holds that
    // picture, so this counts as success.
    if (impl->drawer->Draw(impl->surface->w, impl->surface->h, force)) SDL_RenderPresent(impl->renderer);
    return true;
}

bool OffscreenCanvas::SavePng(const std::string& path) const {
    if (!impl->surface) {
        Log::Error("Screenshot: nothing drawn to write to " + path);
        return false;
    }
    if (IMG_SavePNG(impl->surface, path.c_str()) != 0) {
        Log::Error("Screenshot: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

int OffscreenCanvas::Width() const {
    return impl->surface ? impl->surface->w : 0;
}
int OffscreenCanvas::Height() const {
    return impl->surface ? impl->surface->h : 0;
}

OffscreenCanvas::Pixel OffscreenCanvas::At(int x, int y) const {
    SDL_Surface* s = impl->surface;
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    // Pitch is the length of a row in bytes and may include padding, so rows are stepped in bytes
    // before indexing 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    Pixel out;
    uint8_t a = 0;
    SDL_GetRGBA(p, s->format, &out.r, &out.g, &out.b, &a);
    return out;
}

ScreenshotSeries::ScreenshotSeries(double p, std::string dir)
    : period(p), folder(std::move(dir)), nextAt(p) {}
ScreenshotSeries::~ScreenshotSeries() = default;

void ScreenshotSeries::Render() {
    Engine* e = Engine::CurrentOrNull();
    if (!e || failed) return;
    double now = e->GetTimeState().unscaledTime;
    // The small tolerance keeps rounding in the summed periods from delaying a shot by a frame.
    if (now + 1e-9 < nextAt) return;
    if (!canvas) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        canvas = std::make_unique<OffscreenCanvas>();
    }
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", written + 1);
    std::string path = (std::filesystem::path(folder) / name).string();
    if (!canvas->Render() || !canvas->SavePng(path)) {
        failed = true;  // one log line, not one per frame
        return;
    }
    written++;
    // Counted from the due time, not from now, so lateness does not add up: with a period of 0.5,
    // a shot taken at 0.52 is still followed by one due at 1.0.
    nextAt += period;
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", now);
    Log::Info("Screenshot: wrote " + path + " at " + at + " s");
}

}  // namespace engine

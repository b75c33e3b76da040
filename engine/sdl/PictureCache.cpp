/*
 * Turns glyphs and lines of text into SDL textures and keeps them for reuse. LoadFonts has to run
 * first, since without the fonts the lookups store empty images that later calls return. A picture
 * is rendered once, as a texture and as a surface in memory; scaled and mirrored versions are made
 * from that surface. Scaled versions expire by a frame counter that EndFrame advances, while text
 * textures are all dropped together when their map is full.
 */
#include "engine/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Noto Color Emoji holds bitmaps at this size only.
constexpr int kPictureFontSize = 109;
// Text textures kept before the cache starts again (game text changes all the time).
constexpr size_t kMaxTexts = 1024;
}  // namespace

PictureCache::PictureCache(SDL_Renderer* r) : renderer(r) {}

// The renderer must still exist here, because the textures belong to it. Fonts are closed before
// TTF_Quit, which shuts down the library they need.
PictureCache::~PictureCache() {
    for (auto& [k, i] : pictures)
        if (i.texture) SDL_DestroyTexture(i.texture);
    for (auto& [k, s] : scaled)
        if (s.image.texture) SDL_DestroyTexture(s.image.texture);
    for (auto& [k, s] : glyphSurfaces)
        if (s) SDL_FreeSurface(s);
    for (auto& [k, i] : texts)
        if (i.texture) SDL_DestroyTexture(i.texture);
    for (auto& [h, f] : textFonts)
        if (f) TTF_CloseFont(f);
    if (pictureFont) TTF_CloseFont(pictureFont);
    if (ttfStarted) TTF_Quit();
}

void PictureCache::LoadFonts() {
    if (fontsLoaded) return;
    // Set before the attempt, so that a failed start is logged once and not tried again on later
    // calls.
    fontsLoaded = true;
    auto start = std::chrono::steady_clock::now();
    if (TTF_Init() != 0) {
        Log::Warning(std::string("Pictures: cannot start the font library: ") + TTF_GetError());
        return;
    }
    ttfStarted = true;
    pictureFont = TTF_OpenFont(kPictureFont, kPictureFontSize);
    if (!pictureFont)
        Log::Warning(std::string("Pictures: no picture font at ") + kPictureFont +
                     " (install fonts-noto-color-emoji); sprites draw as labelled boxes");
    textFontOpened = TextFont(24) != nullptr;
    if (!textFontOpened)
        Log::Warning(std::string("Pictures: no text font at ") + kTextFont +
                     " (install fonts-dejavu-core); text is not drawn");
    char ms[32];
    std::snprintf(
        ms, sizeof ms, "%.1f",
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    Log::Info(std::string("Pictures: fonts loaded in ") + ms + " ms");
}

TTF_Font* PictureCache::TextFont(int pixelHeight) {
    if (!ttfStarted) return nullptr;
    // Clamped before the lookup, so the map holds a bounded number of open fonts, one for each
    // height in the range.
    pixelHeight = std::clamp(pixelHeight, kMinTextHeight, kMaxTextHeight);
    auto it = textFonts.find(pixelHeight);
    if (it != textFonts.end()) return it->second;
    // A font's line is about 1.16 of its point size: pick the size whose line is the height.
    int points = std::max(1, static_cast<int>(static_cast<float>(pixelHeight) / 1.164f + 0.5f));
    TTF_Font* f = TTF_OpenFont(kTextFont, points);
    // A null from a failed open is stored too, so the file is not tried again for this height. A
    // height of 24 gives 24 / 1.164 + 0.5 = 21.1, so 21 points.
    textFonts[pixelHeight] = f;
    return f;
}

// Takes ownership of the surface and frees it even when no texture can be made. Null gives an
// empty image, so callers can pass a render result straight in.
PictureCache::Image PictureCache::FromSurface(SDL_Surface* s) {
    Image img;
    if (!s) return img;
    img.texture = SDL_CreateTextureFromSurface(renderer, s);
    img.width = s->w;
    img.height = s->h;
    SDL_FreeSurface(s);
    if (img.texture) {
        SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
    }
    return img;
}

PictureCache::Image PictureCache::Picture(const std::string& glyph) {
    auto it = pictures.find(glyph);
    if (it != pictures.end()) return it->second;
    SDL_Surface* s = nullptr;
    if (pictureFont && !glyph.empty())
        s = TTF_RenderUTF8_Blended(pictureFont, glyph.c_str(), {255, 255, 255, 255});
    // Copied before FromSurface frees the original. The fixed 32-bit format matches the target in
    // ScaledPicture, as the stretch needs the same format on both sides.
    SDL_Surface* kept = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    glyphSurfaces[glyph] = kept;
    Image img = FromSurface(s);
    pictures[glyph] = img;
    return img;
}

PictureCache::Image PictureCache::ScaledPicture(const std::string& glyph, int width, int height, bool flipH,
                                                bool flipV) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return {};
    std::string key = std::to_string(width) + "x" + std::to_string(height) + (flipH ? "h" : "") +
                      (flipV ? "v" : "") + ":" + glyph;
    auto it = scaled.find(key);
    if (it != scaled.end()) {
        it->second.lastUsed = frame;
        return it->second.image;
    }
    // Called for its side effect: it makes sure glyphSurfaces has an entry for this glyph, which
    // is null if rendering failed.
    Picture(glyph);
    SDL_Surface* source = glyphSurfaces[glyph];
    Image img;
    if (source) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) == 0) {
            auto* pixels = static_cast<uint32_t*>(out->pixels);
            const int stride = out->pitch / 4;
            // Mirroring is done in the pixels, so the flips are part of the key and the caller
            // must not flip the texture again.
            if (flipH)
                for (int y = 0; y < height; y++)
                    std::reverse(pixels + y * stride, pixels + y * stride + width);
            // Swapping stops at half the height, or the rows would be swapped back: with 5 rows, 0
            // and 4 then 1 and 3 trade places and row 2 stays.
            if (flipV)
                for (int y = 0; y < height / 2; y++)
                    std::swap_ranges(pixels + y * stride, pixels + y * stride + width,
                                     pixels + (height - 1 - y) * stride);
            img = FromSurface(out);
        } else if (out) {
            SDL_FreeSurface(out);
        }
    }
    // A failure is stored as an empty image, so it is not attempted again while the entry is kept.
    scaled[key] = {img, frame};
    return img;
}

void PictureCache::EndFrame() {
    frame++;
    // Sizes change while things are tweened: what has not been drawn for a second of frames goes.
    constexpr int64_t kKeepFrames = 30;
    for (auto it = scaled.begin(); it != scaled.end();) {
        // An entry last used at frame 10 survives when the counter reaches 40 and is dropped at
        // 41.
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = scaled.erase(it);
        } else {
            ++it;
        }
    }
}

PictureCache::Image PictureCache::Text(const std::string& text, int pixelHeight) {
    if (text.empty()) return {};
    pixelHeight = std::clamp(pixelHeight, kMinTextHeight, kMaxTextHeight);
    std::string key = std::to_string(pixelHeight) + ":" + text;
    auto it = texts.find(key);
    if (it != texts.end()) return it->second;
    // Emptying the cache destroys textures already handed out, so an image from an earlier Text
    // call must be drawn before Text is called again.
    if (texts.size() >= kMaxTexts) {
        for (auto& [k, i] : texts)
            if (i.texture) SDL_DestroyTexture(i.texture);
        texts.clear();
    }
    Image img;
    if (TTF_Font* f = TextFont(pixelHeight))
        img = FromSurface(TTF_RenderUTF8_Blended(f, text.c_str(), {255, 255, 255, 255}));
    texts[key] = img;
    return img;
}

PictureCache::Image PictureCache::MeasureText(const std::string& text, int pixelHeight) {
    Image img;
    TTF_Font* f = text.empty() ? nullptr : TextFont(pixelHeight);
    // Uses the same clamped font as Text, so the sizes agree; the texture stays null and nothing
    // is cached but the font.
    if (f) TTF_SizeUTF8(f, text.c_str(), &img.width, &img.height);
    return img;
}

}  // namespace engine

#pragma once

// A screenshot the game binary wrote, read back to look at what the player saw. Reading needs
// the front end's picture library; a build without it has no screenshots to read.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#ifdef GAME_TEST_READS_PICTURES
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace gamebinary {

// The file of --screenshot-every S DIR that shows the moment `at` seconds into the run.
inline std::string ShotName(double at, double every) {
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", static_cast<int>(at / every + 0.5));
    return name;
}

class ScreenPicture {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0;
    };
    static constexpr bool kReadable =
#ifdef GAME_TEST_READS_PICTURES
        true;
#else
        false;
#endif

    // An empty picture when the file cannot be read.
    explicit ScreenPicture(const std::string& path) {
#ifdef GAME_TEST_READS_PICTURES
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        if (!rgb) return;
        width = rgb->w;
        height = rgb->h;
        pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; y++) {
            const auto* row =
                static_cast<const uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
            for (int x = 0; x < width; x++)
                pixels[static_cast<size_t>(y * width + x)] = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
        }
        SDL_FreeSurface(rgb);
#else
        (void)path;
#endif
    }

    int Width() const {
        return width;
    }
    int Height() const {
        return height;
    }
    // A pixel counted from the bottom-left, as the scripted touches count; black outside.
    Pixel At(int x, int yFromBottom) const {
        const int y = height - 1 - yFromBottom;
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[static_cast<size_t>(y * width + x)];
    }
    // The pixels of a box (from its bottom-left corner, in pixels from the screen's bottom-left)
    // for which `pred` holds.
    template <class Pred>
    int Count(int x0, int y0, int w, int h, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++)
                if (pred(At(x, y))) n++;
        return n;
    }

private:
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

// Colours the screenshots are searched for: a bright red (an apple, a red flag) and a golden
// yellow (a pole of brass, a padlock).
inline bool Red(ScreenPicture::Pixel p) {
    return p.r > 190 && p.g < 70 && p.b < 70;
}
inline bool Yellow(ScreenPicture::Pixel p) {
    return p.r > 200 && p.g > 150 && p.b < 90;
}

}  // namespace gamebinary

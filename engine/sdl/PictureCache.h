#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The pictures and text of one SDL renderer: the colour picture font (opened at its bitmap
// size and scaled when drawn) and the text font, with the textures made from them. Textures
// are white or in their own colours; callers tint them with colour and alpha modulation, so a
// colour change never makes a new texture.
class PictureCache {
public:
    // The Debian packages' fonts.
    static constexpr const char* kPictureFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr const char* kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Opens both fonts (once); a missing font is logged, and what needs it is drawn without it.
    void LoadFonts();
    bool HasPictures() const { return pictureFont != nullptr; }
    bool HasText() const { return textFontOpened; }

    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The glyph of a picture (UTF-8 of its code points), made once; no texture when the font
    // lacks it.
    Image Picture(const std::string& glyph);
    // The same glyph made at exactly `width` x `height` pixels and mirrored as asked, so that
    // drawing it copies pixels without scaling them every frame. Kept while it is drawn; one not
    // drawn for a while is dropped at EndFrame.
    Image ScaledPicture(const std::string& glyph, int width, int height, bool flipH, bool flipV);
    // Ends a frame: drops scaled pictures that have not been drawn for a few frames.
    void EndFrame();
    // A line of text in white at a pixel height; no texture for empty text or without a font.
    Image Text(const std::string& text, int pixelHeight);
    // The size Text would have, without making it.
    Image MeasureText(const std::string& text, int pixelHeight);

    // Text heights are kept within these, in pixels.
    static constexpr int kMinTextHeight = 4;
    static constexpr int kMaxTextHeight = 256;

private:
    TTF_Font* TextFont(int pixelHeight);
    Image FromSurface(SDL_Surface* s);

    SDL_Renderer* renderer;
    bool fontsLoaded = false;
    bool ttfStarted = false;
    bool textFontOpened = false;
    TTF_Font* pictureFont = nullptr;
    std::map<int, TTF_Font*> textFonts;  // by pixel height
    std::unordered_map<std::string, Image> pictures;
    std::unordered_map<std::string, SDL_Surface*> glyphSurfaces;
    struct Scaled {
        Image image;
        int64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Scaled> scaled;
    int64_t frame = 0;
    std::unordered_map<std::string, Image> texts;  // key: height, then the text
};

}  // namespace engine

#pragma once

#include <memory>

struct SDL_Renderer;

namespace engine {

class PictureCache;

// Draws the running scene through its main camera, the way the rendering records describe
// it, into an SDL renderer: the window's and the offscreen canvas's alike, so a screenshot
// shows what a player sees.
//
// Everything is drawn in the engine's draw order, back to front. Sprites show their library
// picture (a colour glyph kept in proportion inside the sprite's box, or a flat box), tinted by
// the library and by the renderer's colour, flipped, clipped and at their sliced size; a sprite
// the library does not know is a box tinted from its name with the name written on it. Text
// meshes are drawn with their colour markup, each letter edged in the opposite lightness (dark
// around light text, light around dark) so that a text reads on whatever lies under it; lines
// with their widths and colours, a live particle effect as a burst of sparkles. The scene is lit by the main light's intensity and
// colour, except renderers on objects in the layer named "UI" (or below one): the heads-up
// display keeps its colours at night.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Loads the fonts (the first Draw does it too).
    void LoadPictures();

    // Draws a frame into an output of the given size, the screen letterboxed in it. A frame
    // that would look exactly like the last one drawn is not drawn again unless `force` is
    // set; false then (the output still holds the last frame).
    bool Draw(int outputWidth, int outputHeight, bool force = false);

private:
    struct Frame;  // what one frame draws, comparable with the last
    struct Planner;
    void Execute(const Frame& f);

    SDL_Renderer* renderer;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<Frame> last;
};

}  // namespace engine

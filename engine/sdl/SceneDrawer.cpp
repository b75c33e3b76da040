#include "engine/sdl/SceneDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Visibility.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/PictureCache.h"

namespace engine {

namespace {

// The picture of one particle: a sparkle.
constexpr const char* kSparkle = "\xE2\x9C\xA8";
constexpr int kSparklesPerBurst = 8;
// The smallest a labelled box is drawn, in output pixels, so that it can always be seen.
constexpr float kMinBoxPixels = 32;
// The height of the name on such a box.
constexpr int kSmallLabelPixels = 11;

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

Rgba ToRgba(Color c) {
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

uint32_t NameHash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// A sprite the library does not know gets a soft colour of its own, the same for every run.
Color NameColor(std::string_view name) {
    float hue = static_cast<float>(NameHash(name) % 360u) / 60.0f;
    const float v = 0.9f, s = 0.45f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

// The colour drawn around a text's letters: dark around a light text, light around a dark one,
// a little fainter than the text.
Color HaloOf(Color text) {
    const float lightness = 0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b;
    const float a = text.a * 0.8f;
    return lightness > 0.45f ? Color{0.08f, 0.08f, 0.1f, a} : Color{1, 1, 1, a};
}

// How far the halo reaches around the letters of a text of a pixel height.
int HaloPixels(int textHeight) {
    return std::max(1, textHeight / 16);
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Vertex {
    Vector2 position;
    Rgba color;
    bool operator==(const Vertex&) const = default;
};

struct Command {
    enum class Op : uint8_t { Fill, Picture, Text, Triangles };
    Op op = Op::Fill;
    std::string key;  // the glyph of a picture, the text of a text
    int textHeight = 0;
    Rect dst;              // output pixels, before rotation about its centre
    Rect src{0, 0, 1, 1};  // fractions of the texture, from its top-left
    float angle = 0;       // degrees, clockwise on the output
    bool flipH = false;
    bool flipV = false;
    Rgba color;
    bool lit = true;  // the main light falls on it
    int firstVertex = 0;
    int vertexCount = 0;
    bool operator==(const Command&) const = default;
};

// A rectangle of an object's local space on the output: its bottom-left, bottom-right and
// top-left corners.
struct Quad {
    Vector2 bl, br, tl;
};

// A quad as SDL draws a copy: an upright box turned about its centre, perhaps mirrored.
struct Placement {
    Rect box;
    float angle = 0;
    bool mirrored = false;
};

Placement Place(const Quad& q) {
    Vector2 ex = q.br - q.bl, ey = q.tl - q.bl;
    Vector2 centre = q.bl + ex * 0.5f + ey * 0.5f;
    // On the output y points down: an unmirrored quad turns from x to y anticlockwise.
    bool mirrored = ex.x * ey.y - ex.y * ey.x > 0;
    Vector2 axis = mirrored ? -ex : ex;
    float w = ex.Magnitude(), h = ey.Magnitude();
    float angle = std::atan2(axis.y, axis.x) * kRad2Deg;
    if (std::fabs(angle) < 1e-3f) angle = 0;
    return {{centre.x - w / 2, centre.y - h / 2, w, h}, angle, mirrored};
}

}  // namespace

struct SceneDrawer::Frame {
    int outputWidth = 0;
    int outputHeight = 0;
    Rect screen;  // where the screen lies on the output; the rest is bars
    Rgba background;
    Rgba light;  // the main light's colour times its intensity
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    bool operator==(const Frame&) const = default;
};

// Turns the scene's draw list into the commands of one frame.
struct SceneDrawer::Planner {
    Frame& f;
    PictureCache& pictures;
    const Camera* camera = nullptr;
    Letterbox box;
    float pixelsPerUnit = 1;
    Color light;
    int uiLayer = -1;
    bool lit = true;  // of the renderer being planned

    Vector2 ToOutput(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return box.ToOutput({s.x, s.y});
    }

    Quad LocalQuad(const Transform& t, Rect local) const {
        const Matrix4x4& m = t.LocalToWorldMatrix();
        return {ToOutput(m.MultiplyPoint({local.x, local.y, 0})),
                ToOutput(m.MultiplyPoint({local.XMax(), local.y, 0})),
                ToOutput(m.MultiplyPoint({local.x, local.YMax(), 0}))};
    }

    // Whether the main light falls on a renderer: not on one drawn at its own brightness, nor on
    // the heads-up display.
    bool IsLit(const Renderer& r) const {
        if (!r.IsLit()) return false;
        if (uiLayer >= 0)
            for (const Transform* t = &r.GetTransform(); t; t = t->GetParent())
                if (t->GetSceneObject().GetLayer() == uiLayer) return false;
        return true;
    }

    // Commands carry their own colours; the light is applied as they are drawn.
    void Push(Command c) {
        c.lit = lit;
        f.commands.push_back(std::move(c));
    }

    void FillQuad(const Quad& q, Color color) {
        Rgba c = ToRgba(color);
        if (c.a == 0) return;
        Placement p = Place(q);
        if (p.angle == 0) {
            Command cmd;
            cmd.op = Command::Op::Fill;
            cmd.dst = p.box;
            cmd.color = c;
            Push(std::move(cmd));
            return;
        }
        Vector2 tr = q.br + (q.tl - q.bl);
        AddTriangles({q.bl, q.br, tr, q.bl, tr, q.tl}, {c, c, c, c, c, c});
    }

    void AddTriangles(std::initializer_list<Vector2> points, std::initializer_list<Rgba> colors) {
        Command cmd;
        cmd.op = Command::Op::Triangles;
        cmd.firstVertex = static_cast<int>(f.vertices.size());
        auto c = colors.begin();
        for (Vector2 p : points) f.vertices.push_back({p, *c++});
        cmd.vertexCount = static_cast<int>(points.size());
        Push(std::move(cmd));
    }

    // A line of text centred on a point, in runs of their own colours. With a `halo` (pixels),
    // each run is first drawn that far around itself in the opposite lightness, so that it reads
    // on whatever lies under it.
    void TextLine(const std::vector<TextRun>& runs, Vector2 centre, int height, Color tint, int halo = 0) {
        std::vector<int> widths;
        int total = 0, lineHeight = 0;
        for (const TextRun& r : runs) {
            PictureCache::Image size = pictures.MeasureText(r.text, height);
            widths.push_back(size.width);
            total += size.width;
            lineHeight = std::max(lineHeight, size.height);
        }
        const float left = std::round(centre.x - static_cast<float>(total) / 2);
        const float top = std::round(centre.y - static_cast<float>(lineHeight) / 2);
        auto line = [&](Vector2 offset, bool asHalo) {
            float x = left + offset.x;
            for (size_t i = 0; i < runs.size(); i++) {
                Command cmd;
                cmd.op = Command::Op::Text;
                cmd.key = runs[i].text;
                cmd.textHeight = height;
                cmd.dst = {x, top + offset.y, static_cast<float>(widths[i]), static_cast<float>(lineHeight)};
                Color c = Times(runs[i].color, tint);
                cmd.color = ToRgba(asHalo ? HaloOf(c) : c);
                if (cmd.color.a > 0 && widths[i] > 0) Push(std::move(cmd));
                x += static_cast<float>(widths[i]);
            }
        };
        if (halo > 0) {
            const float d = static_cast<float>(halo);
            for (Vector2 o : {Vector2{-d, 0}, Vector2{d, 0}, Vector2{0, -d}, Vector2{0, d}, Vector2{-d, -d},
                              Vector2{d, -d}, Vector2{-d, d}, Vector2{d, d}})
                line(o, true);
        }
        line({0, 0}, false);
    }

    // A sprite's box (its size centred on the object) with its library picture, clipped to
    // `clip` (fractions of the picture from its bottom-left).
    void PlanSprite(const Renderer& r, const std::string& name, Vector2 size, Rect clip, bool flipX,
                    bool flipY, Color color) {
        if (!(size.x > 0) || !(size.y > 0)) return;
        Color tinted = color;
        const Transform& t = r.GetTransform();
        // A part of the picture in the object's local space: flips mirror where it lies.
        auto localOf = [&](Rect part) {
            float u0 = part.x, u1 = part.XMax(), v0 = part.y, v1 = part.YMax();
            if (flipX) std::tie(u0, u1) = std::pair(1 - u1, 1 - u0);
            if (flipY) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
            return Rect(-size.x / 2 + u0 * size.x, -size.y / 2 + v0 * size.y, (u1 - u0) * size.x,
                        (v1 - v0) * size.y);
        };
        const SpritePicture* pic = SpriteLibrary::Picture(name);
        if (pic && pic->glyph.empty()) {
            FillQuad(LocalQuad(t, localOf(clip)), Times(pic->tint, tinted));
            return;
        }
        if (pic) {
            PictureCache::Image img = pictures.Picture(pic->glyph);
            if (img.texture && img.width > 0 && img.height > 0) {
                // The glyph keeps its proportions, centred in the box.
                float aspect = static_cast<float>(img.width) / static_cast<float>(img.height);
                float boxAspect = size.x / size.y;
                float gw = boxAspect > aspect ? aspect / boxAspect : 1;
                float gh = boxAspect > aspect ? 1 : boxAspect / aspect;
                Rect glyph{(1 - gw) / 2, (1 - gh) / 2, gw, gh};
                Rect shown = Intersect(clip, glyph);
                if (shown.width <= 0 || shown.height <= 0) return;
                Placement p = Place(LocalQuad(t, localOf(shown)));
                Command cmd;
                cmd.op = Command::Op::Picture;
                cmd.key = pic->glyph;
                cmd.dst = p.box;
                cmd.src = {(shown.x - glyph.x) / gw, 1 - (shown.YMax() - glyph.y) / gh, shown.width / gw,
                           shown.height / gh};
                cmd.angle = p.angle;
                cmd.flipH = flipX != p.mirrored;
                cmd.flipV = flipY;
                cmd.color = ToRgba(Times(pic->tint, tinted));
                if (cmd.color.a > 0) Push(std::move(cmd));
                return;
            }
        }
        LabelledBox(LocalQuad(t, localOf(clip)), name, tinted);
    }

    // What a sprite without a picture looks like: a box tinted from its name, outlined, with the
    // name written on it, at least kMinBoxPixels on each side, so that nothing the scene holds
    // is invisible.
    void LabelledBox(Quad q, const std::string& name, Color tint) {
        Color fill = Times(NameColor(name), tint);
        Placement p = Place(q);
        if (p.angle == 0 && (p.box.width < kMinBoxPixels || p.box.height < kMinBoxPixels)) {
            // An unknown sprite has the library's default size, which may be a dot: grow it to
            // hold its name in small letters.
            Vector2 c{p.box.x + p.box.width / 2, p.box.y + p.box.height / 2};
            float nameWidth = static_cast<float>(pictures.MeasureText(name, kSmallLabelPixels).width);
            p.box.width = std::max({p.box.width, kMinBoxPixels, nameWidth / 0.9f + 2});
            p.box.height = std::max(p.box.height, kMinBoxPixels);
            p.box.x = c.x - p.box.width / 2;
            p.box.y = c.y - p.box.height / 2;
            q = {{p.box.x, p.box.YMax()}, {p.box.XMax(), p.box.YMax()}, {p.box.x, p.box.y}};
        }
        FillQuad(q, fill);
        if (p.angle == 0 && p.box.width >= 4 && p.box.height >= 4) {
            Color edge = Times(fill, {0.55f, 0.55f, 0.55f, 1});
            float e = p.box.width >= 24 && p.box.height >= 24 ? 2 : 1;
            const Rect& b = p.box;
            for (Rect side : {Rect{b.x, b.y, b.width, e}, Rect{b.x, b.YMax() - e, b.width, e},
                              Rect{b.x, b.y, e, b.height}, Rect{b.XMax() - e, b.y, e, b.height}}) {
                Command cmd;
                cmd.op = Command::Op::Fill;
                cmd.dst = side;
                cmd.color = ToRgba(edge);
                Push(std::move(cmd));
            }
        }
        // The name as large as fits: at most a third of the box high and nine tenths of it wide.
        float height = std::min(p.box.height * 0.34f, 28.0f);
        PictureCache::Image size = pictures.MeasureText(name, static_cast<int>(height));
        if (size.width > 0 && static_cast<float>(size.width) > p.box.width * 0.9f)
            height *= p.box.width * 0.9f / static_cast<float>(size.width);
        if (height < 6) return;
        Vector2 centre{p.box.x + p.box.width / 2, p.box.y + p.box.height / 2};
        TextLine({{name, Color::White()}}, centre, static_cast<int>(height), {0.1f, 0.1f, 0.12f, fill.a});
    }

    void PlanText(const TextMesh& tm) {
        std::vector<TextRun> runs = tm.Runs();
        if (runs.empty()) return;
        const Matrix4x4& m = tm.GetTransform().LocalToWorldMatrix();
        float half = tm.GetCharacterSize() / 2;
        Vector2 bottom = ToOutput(m.MultiplyPoint({0, -half, 0})),
                top = ToOutput(m.MultiplyPoint({0, half, 0}));
        float height = (top - bottom).Magnitude();
        if (height < 2) return;
        int h = std::min(static_cast<int>(height + 0.5f), PictureCache::kMaxTextHeight);
        TextLine(runs, ToOutput(m.MultiplyPoint({0, 0, 0})), h, Color::White(), HaloPixels(h));
    }

    void PlanLine(const LineRenderer& line) {
        std::vector<Vector3> points = line.WorldPositions();
        size_t n = points.size();
        if (n < 2) return;
        for (size_t i = 0; i + 1 < n; i++) {
            float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
            float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
            float w0 = math::Lerp(line.GetStartWidth(), line.GetEndWidth(), t0) * pixelsPerUnit / 2;
            float w1 = math::Lerp(line.GetStartWidth(), line.GetEndWidth(), t1) * pixelsPerUnit / 2;
            Rgba c0 = ToRgba(Color::Lerp(line.GetStartColor(), line.GetEndColor(), t0));
            Rgba c1 = ToRgba(Color::Lerp(line.GetStartColor(), line.GetEndColor(), t1));
            Vector2 a = ToOutput(points[i]), b = ToOutput(points[i + 1]);
            Vector2 d = (b - a).Normalized();
            if (d == Vector2{}) continue;
            // Square ends half a width long close the gaps where segments meet.
            a -= d * w0;
            b += d * w1;
            Vector2 normal{-d.y, d.x};
            Vector2 a0 = a + normal * w0, a1 = a - normal * w0, b0 = b + normal * w1, b1 = b - normal * w1;
            AddTriangles({a0, a1, b1, a0, b1, b0}, {c0, c0, c1, c0, c1, c1});
        }
    }

    // A burst of sparkles flying out from the effect and fading, one burst per particle lifetime.
    void PlanParticles(const ParticleEffect& effect) {
        float life = std::max(effect.GetStartLifetime(), 0.2f);
        float phase = std::fmod(effect.Age(), life) / life;
        Bounds b = effect.GetBounds();
        float radius = std::max(std::max(b.extents.x, b.extents.y) * pixelsPerUnit, 8.0f);
        Vector2 centre = ToOutput(b.center);
        float turn = static_cast<float>(NameHash(std::to_string(effect.GetInstanceID())) % 628u) / 100.0f;
        Color fade{1, 1, 1, 1 - phase * phase};
        for (int i = 0; i < kSparklesPerBurst; i++) {
            float a = turn + static_cast<float>(i) * 2 * kPi / kSparklesPerBurst;
            float distance = radius * (0.2f + 0.8f * phase);
            float size = std::max(4.0f, radius * 0.5f * (1 - 0.6f * phase));
            Vector2 at = centre + Vector2{std::cos(a), std::sin(a)} * distance;
            Command cmd;
            cmd.dst = {at.x - size / 2, at.y - size / 2, size, size};
            if (pictures.HasPictures()) {
                cmd.op = Command::Op::Picture;
                cmd.key = kSparkle;
                cmd.color = ToRgba(fade);
            } else {
                cmd.op = Command::Op::Fill;
                cmd.dst = {at.x - size / 4, at.y - size / 4, size / 2, size / 2};
                cmd.color = ToRgba(Times({1, 0.85f, 0.3f, 1}, fade));
            }
            Push(std::move(cmd));
        }
    }

    void Plan(int outputWidth, int outputHeight) {
        f.outputWidth = outputWidth;
        f.outputHeight = outputHeight;
        box = Letterbox::Fit(Screen::Width(), Screen::Height(), outputWidth, outputHeight);
        f.screen = {box.left, box.top, box.screenWidth * box.scale, box.screenHeight * box.scale};
        light = Color::White();
        if (const Light2D* l = Light2D::Main()) {
            float i = std::clamp(l->GetIntensity(), 0.0f, 1.0f);
            Color c = l->GetColor();
            light = {c.r * i, c.g * i, c.b * i, 1};
        }
        camera = Camera::Main();
        if (!camera) {
            // Nothing to look through: the scene's name says where the game is.
            f.background = {26, 26, 31, 255};
            lit = false;
            if (Engine* e = Engine::CurrentOrNull())
                TextLine({{e->ActiveScene().GetName(), {0.6f, 0.6f, 0.6f, 1}}},
                         {f.screen.x + f.screen.width / 2, f.screen.y + f.screen.height / 2}, 24,
                         Color::White());
            return;
        }
        Color bg = camera->GetBackgroundColor();
        f.background = ToRgba({bg.r, bg.g, bg.b, 1});
        f.light = ToRgba(light);
        pixelsPerUnit = box.scale * static_cast<float>(Screen::Height()) / camera->ScreenExtents().height;
        if (Engine* e = Engine::CurrentOrNull())
            if (const PhysicsWorld* physics = e->GetModule<PhysicsWorld>())
                uiLayer = physics->NameToLayer("UI");
        for (const DrawItem& item : CollectDrawList(camera)) {
            lit = IsLit(*item.renderer);
            switch (item.kind) {
                case DrawKind::Sprite:
                    if (auto* s = dynamic_cast<const SpriteRenderer*>(item.renderer))
                        PlanSprite(*s, s->GetSprite(), s->Size(), {0, 0, 1, 1}, s->GetFlipX(), s->GetFlipY(),
                                   s->GetColor());
                    break;
                case DrawKind::ToolkitSprite:
                    if (auto* s = dynamic_cast<const Sprite*>(item.renderer))
                        PlanSprite(*s, s->CurrentSpriteName(), s->Size(), s->GetClipRect(), s->GetFlipX(),
                                   s->GetFlipY(), s->GetColor());
                    break;
                case DrawKind::Text:
                    if (auto* t = dynamic_cast<const TextMesh*>(item.renderer)) PlanText(*t);
                    break;
                case DrawKind::Line:
                    if (auto* l = dynamic_cast<const LineRenderer*>(item.renderer)) PlanLine(*l);
                    break;
                case DrawKind::Particles:
                    if (auto* p = dynamic_cast<const ParticleEffect*>(item.renderer)) PlanParticles(*p);
                    break;
            }
        }
    }
};

SceneDrawer::SceneDrawer(SDL_Renderer* r) : renderer(r), pictures(std::make_unique<PictureCache>(r)) {}
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::LoadPictures() {
    pictures->LoadFonts();
}

bool SceneDrawer::Draw(int outputWidth, int outputHeight, bool force) {
    LoadPictures();
    auto frame = std::make_unique<Frame>();
    Planner planner{*frame, *pictures, nullptr, {}, 1, Color::White(), -1};
    planner.Plan(outputWidth, outputHeight);
    if (!force && last && *last == *frame) return false;
    Execute(*frame);
    last = std::move(frame);
    return true;
}

void SceneDrawer::Execute(const Frame& f) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect screen{static_cast<int>(std::lround(f.screen.x)), static_cast<int>(std::lround(f.screen.y)),
                    static_cast<int>(std::lround(f.screen.width)),
                    static_cast<int>(std::lround(f.screen.height))};
    SDL_SetRenderDrawColor(renderer, f.background.r, f.background.g, f.background.b, 255);
    SDL_RenderFillRect(renderer, &screen);
    // Nothing spills into the bars.
    SDL_RenderSetClipRect(renderer, &screen);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    // The light darkens what it falls on. What is drawn before anything it does not fall on (the
    // world, under the heads-up display) is darkened at once by multiplying the screen; anything
    // lit drawn later gets the light in its own colour.
    const Rgba& light = f.light;
    const bool dark = !(light == Rgba{255, 255, 255, 255});
    size_t firstUnlit = 0;
    while (firstUnlit < f.commands.size() && f.commands[firstUnlit].lit) firstUnlit++;
    auto darken = [&] {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer, light.r, light.g, light.b, 255);
        SDL_RenderFillRect(renderer, &screen);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    };
    auto scale = [](uint8_t v, uint8_t by) { return static_cast<uint8_t>((v * by + 127) / 255); };

    std::vector<SDL_Vertex> vertices;
    for (size_t i = 0; i < f.commands.size(); i++) {
        if (dark && i == firstUnlit) darken();
        Command c = f.commands[i];
        const bool ownLight = dark && c.lit && i > firstUnlit;
        if (ownLight)
            c.color = {scale(c.color.r, light.r), scale(c.color.g, light.g), scale(c.color.b, light.b),
                       c.color.a};
        SDL_FRect dst{c.dst.x, c.dst.y, c.dst.width, c.dst.height};
        switch (c.op) {
            case Command::Op::Fill:
                // An opaque fill is a plain fill, far cheaper than a blended one.
                SDL_SetRenderDrawBlendMode(renderer,
                                           c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &dst);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                break;
            case Command::Op::Picture:
            case Command::Op::Text: {
                auto px = [](float v) { return static_cast<int>(std::lround(v)); };
                PictureCache::Image img;
                SDL_Rect src{0, 0, 0, 0};
                bool turned = c.angle != 0;
                if (c.op == Command::Op::Picture && !turned) {
                    // The whole glyph at its drawn size, mirrored already: a plain copy of pixels.
                    int fullW = px(c.dst.width / c.src.width), fullH = px(c.dst.height / c.src.height);
                    img = pictures->ScaledPicture(c.key, fullW, fullH, c.flipH, c.flipV);
                    float u0 = c.flipH ? 1 - c.src.XMax() : c.src.x,
                          v0 = c.flipV ? 1 - c.src.YMax() : c.src.y;
                    src = {px(u0 * static_cast<float>(fullW)), px(v0 * static_cast<float>(fullH)),
                           px(c.dst.width), px(c.dst.height)};
                    dst = {std::round(c.dst.x), std::round(c.dst.y), static_cast<float>(src.w),
                           static_cast<float>(src.h)};
                } else {
                    img = c.op == Command::Op::Picture ? pictures->Picture(c.key)
                                                       : pictures->Text(c.key, c.textHeight);
                    src = {px(c.src.x * static_cast<float>(img.width)),
                           px(c.src.y * static_cast<float>(img.height)), 0, 0};
                    src.w = std::max(1, px(c.src.XMax() * static_cast<float>(img.width)) - src.x);
                    src.h = std::max(1, px(c.src.YMax() * static_cast<float>(img.height)) - src.y);
                }
                if (!img.texture || src.w < 1 || src.h < 1) break;
                SDL_SetTextureColorMod(img.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(img.texture, c.color.a);
                if (!turned) {
                    SDL_RenderCopyF(renderer, img.texture, &src, &dst);
                } else {
                    int flip = (c.flipH ? SDL_FLIP_HORIZONTAL : 0) | (c.flipV ? SDL_FLIP_VERTICAL : 0);
                    SDL_RenderCopyExF(renderer, img.texture, &src, &dst, c.angle, nullptr,
                                      static_cast<SDL_RendererFlip>(flip));
                }
                break;
            }
            case Command::Op::Triangles: {
                vertices.clear();
                for (int k = 0; k < c.vertexCount; k++) {
                    Vertex v = f.vertices[static_cast<size_t>(c.firstVertex + k)];
                    if (ownLight)
                        v.color = {scale(v.color.r, light.r), scale(v.color.g, light.g),
                                   scale(v.color.b, light.b), v.color.a};
                    vertices.push_back(
                        {{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}});
                }
                SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                                   nullptr, 0);
                break;
            }
        }
    }
    if (dark && firstUnlit == f.commands.size()) darken();
    SDL_RenderSetClipRect(renderer, nullptr);
    pictures->EndFrame();
}

}  // namespace engine

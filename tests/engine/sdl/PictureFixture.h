#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/Offscreen.h"

namespace testsupport {

// A small scene drawn offscreen: a 320 x 180 screen looking at world x 840..1160, y -90..90
// through a camera at (1000, 0), so one world unit is one pixel and world (x, y) lands on pixel
// (x - 840, 90 - y) from the top-left.
class PictureTest : public ::testing::Test {
protected:
    using Pixel = engine::OffscreenCanvas::Pixel;
    static constexpr Pixel kBackground{20, 30, 40};

    engine::Engine eng;
    engine::OffscreenCanvas canvas;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(320, 180);
        engine::SceneObject& o = engine::SceneObject::Create("Camera");
        o.GetTransform().SetPosition({1000, 0, -100});
        camera = &o.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(90);
        camera->SetBackgroundColor({20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1});
        // Flat boxes and pictures of known sizes.
        engine::SpriteLibrary::RegisterPicture("test_red", {"", {1, 0, 0, 1}, {40, 20}});
        engine::SpriteLibrary::RegisterPicture("test_blue", {"", {0, 0, 1, 1}, {40, 20}});
        engine::SpriteLibrary::RegisterPicture("test_white", {"", {1, 1, 1, 1}, {40, 20}});
        engine::SpriteLibrary::RegisterPicture("test_crate", {"\xF0\x9F\x93\xA6", {1, 1, 1, 1}, {60, 60}});
        engine::SpriteLibrary::RegisterPicture("test_arrow", {"\xE2\x9E\xA1", {1, 1, 1, 1}, {60, 60}});
    }
    void TearDown() override { engine::Screen::SetSize(1024, 768); }

    engine::SpriteRenderer& Add(const std::string& sprite, engine::Vector3 position,
                                const std::string& name = "") {
        engine::SceneObject& o = engine::SceneObject::Create(name.empty() ? sprite : name);
        o.GetTransform().SetPosition(position);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(sprite);
        return r;
    }

    // Draws the frame; with GAME_TEST_PICTURES set, also writes it there to look at.
    void Draw(const std::string& name = "") {
        ASSERT_TRUE(canvas.Render());
        if (const char* dir = std::getenv("GAME_TEST_PICTURES"); dir && !name.empty())
            canvas.SavePng(std::string(dir) + "/" + name + ".png");
    }
    Pixel At(int x, int y) const { return canvas.At(x, y); }

    // Pixels in a box (from the top-left) that differ from the background.
    int CountNot(Pixel p, int x0, int y0, int w, int h) const {
        int n = 0;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++)
                if (!(canvas.At(x, y) == p)) n++;
        return n;
    }
    template <class Pred>
    int CountWhere(int x0, int y0, int w, int h, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++)
                if (pred(canvas.At(x, y))) n++;
        return n;
    }
    double MeanLuma(int x0, int y0, int w, int h) const {
        double sum = 0;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++) {
                Pixel p = canvas.At(x, y);
                sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            }
        return sum / (w * h);
    }
};

}  // namespace testsupport

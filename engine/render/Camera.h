#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine {

// The display in pixels: the window's size in the front end, a virtual 1024 x 768 headless.
class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below 1 pixel are refused with a log line.
    static void SetSize(int width, int height);
};

// An orthographic camera looking down -z at its object's x and y (rotation is not applied).
// Screen points are pixels from the bottom-left corner of the display, y up; a screen point's z
// is the distance from the camera along its view, so screen z 0 lies in the camera's plane.
class Camera : public Behaviour {
public:
    Camera() { IgnoreContacts(); }
    // Half the visible height in world units.
    float GetOrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);

    int PixelWidth() const { return Screen::Width(); }
    int PixelHeight() const { return Screen::Height(); }
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

    // The visible area in world units, centred on the camera: x = -width/2, y = -height/2.
    Rect ScreenExtents() const;
    // The same area where it lies in the world (moved to the camera's position).
    Rect WorldViewRect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    Color GetBackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color c) { backgroundColor = c; }

    // The camera the game draws with: the first active camera tagged "MainCamera", else the
    // first active camera; null when there is none.
    static Camera* Main();
    // Every active and enabled camera, in attach order (valid for the current call).
    static std::vector<Camera*> AllActive();

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Camera"; }

protected:
    void OnAttached() override;
    void OnTeardown() override;

private:
    float orthographicSize = 384;
    Color backgroundColor{0, 0, 0, 1};
};

}  // namespace engine

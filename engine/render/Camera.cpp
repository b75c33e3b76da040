/*
 * Keeps the display size in pixels and maps between screen pixels, a camera's view rectangle and
 * world space. Both point conversions work from WorldViewRect, which moves ScreenExtents to the
 * camera's position, so one undoes the other apart from rounding. Cameras enter a shared LiveList
 * when attached and leave it at teardown; AllActive filters that list and Main chooses from the
 * result.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"

namespace engine {

namespace {
int screenWidth = 1024;
int screenHeight = 768;
}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
void Screen::SetSize(int width, int height) {
    // Keeping both sides at 1 or more protects the divisions in Camera::Aspect and
    // ScreenToWorldPoint from zero.
    if (width < 1 || height < 1) {
        Log::Warning("Screen: size " + std::to_string(width) + " x " + std::to_string(height) + " refused");
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

void Camera::OnAttached() { LiveList<Camera>::Of().Add(*this); }
void Camera::OnTeardown() { LiveList<Camera>::Of().Remove(*this); }

void Camera::SetOrthographicSize(float size) {
    // The negated test also catches NaN, for which size > 0 is false; infinity needs the isfinite
    // check. A refused value leaves the old size in place.
    if (!(size > 0) || !std::isfinite(size)) {
        Log::Warning("Camera: orthographic size must be positive on \"" + GetSceneObject().GetName() + "\"");
        return;
    }
    orthographicSize = size;
}

Rect Camera::ScreenExtents() const {
    float h = orthographicSize * 2;
    // With the default size 384 on a 1024 x 768 display, h is 768 and w is 1024, so one world unit
    // covers one pixel.
    float w = h * Aspect();
    return {-w / 2, -h / 2, w, h};
}

Rect Camera::WorldViewRect() const {
    Rect r = ScreenExtents();
    Vector3 p = GetTransform().GetPosition();
    return {r.x + p.x, r.y + p.y, r.width, r.height};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect view = WorldViewRect();
    // The pixel becomes a fraction of the display: x 512 of 1024 gives 0.5, the middle of the
    // view. Points off the display are not clamped and map outside the view.
    float fx = screen.x / static_cast<float>(PixelWidth());
    float fy = screen.y / static_cast<float>(PixelHeight());
    return {view.x + fx * view.width, view.y + fy * view.height, GetTransform().GetPosition().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Rect view = WorldViewRect();
    return {(world.x - view.x) / view.width * static_cast<float>(PixelWidth()),
            (world.y - view.y) / view.height * static_cast<float>(PixelHeight()),
            world.z - GetTransform().GetPosition().z};
}

std::vector<Camera*> Camera::AllActive() {
    std::vector<Camera*> out;
    for (Camera* c : LiveList<Camera>::Of().Snapshot())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::Main() {
    std::vector<Camera*> all = AllActive();
    for (Camera* c : all)
        if (c->CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

void Camera::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "orthographicSize", orthographicSize);
    Visit(v, "backgroundColor", backgroundColor);
}

}  // namespace engine

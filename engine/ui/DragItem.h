#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class Camera;
class TouchItem;

// Moves its object with the finger while its touch item (the `uiItem` field, else the one on
// its object) is pressed, by a finger or by a handed-over touch: the world point grabbed at the
// press stays under the finger, and the object's z is kept. The touch router moves it once per
// frame, after routing the touches.
//
// Release() stops the following for the rest of the press; Press() grabs again at the finger's
// current point (the object stays where it is and follows from there). Disabling it also stops
// the following until the next press.
class DragItem : public Behaviour {
public:
    DragItem() { IgnoreContacts(); }
    TouchItem* GetUiItem() const;
    void SetUiItem(TouchItem* item);

    void Release();
    // Ignored unless the touch item is pressed.
    void Press();
    bool IsDragging() const;

    // Called by the router each frame.
    void Follow(const Camera* camera);

    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "DragItem"; }

    static std::vector<DragItem*> All();

protected:
    void OnAttached() override;
    void OnTeardown() override;

private:
    void Grab(const Camera* camera, Vector2 screen);

    Ref<TouchItem> uiItem;
    bool engaged = false;
    uint64_t seenSerial = 0;
    Vector2 grabOffset;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class Sprite;

// A bar filled to a value in 0..1: the fill is a sliced sprite whose width is the full width
// times the value (the full size is the sprite's sliced size when the bar first applies a value).
// A fill on an object of its own grows from its left end: the object moves so that the fill's
// left edge stays where it stood at full width. OnProgressComplete is raised when the value
// reaches 1 from below.
class ProgressBar : public Behaviour {
public:
    ProgressBar() { IgnoreContacts(); }
    Event<> OnProgressComplete;

    float GetValue() const { return value; }
    void SetValue(float v);

    Sprite* GetSlicedSpriteBar() const;
    void SetSlicedSpriteBar(Sprite* s);
    // The fill's width at value 1.
    float FullWidth() const;

    void Awake() override;
    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "ProgressBar"; }

private:
    void Apply();
    void CaptureFullSize();

    Ref<Sprite> slicedSpriteBar;
    float value = 0;
    bool captured = false;
    Vector2 fullSize;
    // The fill object's local x at full width, when the fill stands on an object of its own.
    bool leftAnchored = false;
    float fullLocalX = 0;
};

}  // namespace engine

#pragma once

#include "characters/Emotion.h"
#include "world/FixedObject.h"

namespace game {

// Every human and animal whose collider on "SpecialObject" lies within `radius` of `centre`
// (depths -150 to 150) shows `emotion`, animated when asked; everything else is left alone.
void ShowEmotionAround(engine::Vector2 centre, float radius, Emotion emotion, bool animate);

// What the happy mirror and the cannon share: a touch, unless the object is not ready or still
// busy with the last one, makes it busy; after a delay every human and animal whose collider on
// "SpecialObject" lies within a radius (depths -150 to 150) shows the object's emotion with its
// effect; a second delay later the object takes touches again. The kinds keep their own fields
// and say what their touch and their shot look like.
class RadiusEmotion : public FixedObject {
public:
    bool IsReady() const { return isReady; }

protected:
    // Serves a touch; `animate` goes to AtTouch.
    void Serve(bool animate);

    bool IsBusy() const { return isBusy; }
    void SetReady(bool ready) { isReady = ready; }

    virtual float Delay() const = 0;
    virtual float BusyTime() const = 0;
    virtual float Radius() const = 0;
    virtual Emotion Shown() const = 0;
    // The touch's own feedback, as it is served.
    virtual void AtTouch(bool /*animate*/) {}
    // Just before the search, after the delay.
    virtual void BeforeSearch() {}

private:
    void EmotionStep();
    void EndStep();

    bool isBusy = false;
    bool isReady = false;
};

}  // namespace game

/*
 * Runs a touch as a chain of delayed steps: Serve marks the object busy, EmotionStep shows the
 * emotion around it and EndStep frees it.
 */
#include "fixed-objects/RadiusEmotion.h"

#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "engine/core/Transform.h"
#include "fixed-objects/FixedSteps.h"
#include "items/Item_Reveal.h"
#include "world/WorldGeometry.h"

namespace game {

void RadiusEmotion::Serve(bool animate) {
    if (!isReady || isBusy) return;
    // Set before AtTouch, so a touch made during the feedback or the delay is refused; only
    // EndStep clears it.
    isBusy = true;
    AtTouch(animate);
    DelayedStep(*this, Delay(), &RadiusEmotion::EmotionStep);
}

void ShowEmotionAround(engine::Vector2 centre, float radius, Emotion emotion, bool animate) {
    for (engine::Collider2D* c : WorldGeometry::SpecialObjectsAround(centre, radius)) {
        if (!c) continue;
        if (Human* human = item_reveal::TaggedOn<Human>(*c, "Human"))
            human->EmotionDisplay(emotion, animate);
        else if (Animal* animal = item_reveal::TaggedOn<Animal>(*c, "Animal"))
            animal->EmotionDisplay(emotion, animate);
    }
}

void RadiusEmotion::EmotionStep() {
    BeforeSearch();
    // Read after the delay, so the circle is centred where the object stands now, not where it was
    // touched.
    const engine::Vector3 at = GetTransform().GetPosition();
    ShowEmotionAround({at.x, at.y}, Radius(), Shown(), true);
    DelayedStep(*this, BusyTime(), &RadiusEmotion::EndStep);
}

void RadiusEmotion::EndStep() {
    isBusy = false;
}

}  // namespace game

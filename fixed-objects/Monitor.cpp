/*
 * Supplies the picture side of a channel device: hiding the sprites of all screens and showing
 * one, with screens lacking a sprite skipped.
 */
#include "fixed-objects/Monitor.h"

#include "engine/core/SceneObject.h"

namespace game {

void Monitor::Screen::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "sprite", sprite);
    DeviceAudio::VisitFields(v);
}

void Monitor::HideAllPictures() {
    for (Screen& s : screens)
        if (engine::SceneObject* o = s.sprite.Get()) o->SetActive(false);
}

// Needs an index inside screens and hides no other picture.
void Monitor::ShowPicture(int index) {
    if (engine::SceneObject* o = screens[static_cast<size_t>(index)].sprite.Get()) o->SetActive(true);
}

}  // namespace game

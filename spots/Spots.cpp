// The field lists of the spot stand-ins.
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"

namespace game {

void IdleSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "idleSpotId", idleSpotId);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
    engine::Visit(v, "starterSpirits", starterSpirits);
}

void ClingSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "clingSpotId", clingSpotId);
    engine::Visit(v, "starterAnimal", starterAnimal);
}

void SitSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "sitSpotId", sitSpotId);
    engine::Visit(v, "starterHuman", starterHuman);
    engine::Visit(v, "starterAnimal", starterAnimal);
}

void SleepSpot::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "sleepSpotId", sleepSpotId);
    engine::Visit(v, "starterHuman", starterHuman);
    engine::Visit(v, "starterAnimal", starterAnimal);
}

void WaterArea::VisitFields(engine::FieldVisitor& v) {
    ControlSpot::VisitFields(v);
    engine::Visit(v, "waterAreaId", waterAreaId);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
}

}  // namespace game

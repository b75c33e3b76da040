// The fields of an area that content sets: they name spots, characters and items, so they are
// read here, at the top, where every kind is known.
#include "characters/animal/Animal.h"
#include "characters/human/Human.h"
#include "characters/spirit/Spirit.h"
#include "engine/render/Light2D.h"
#include "engine/render/Sprite.h"
#include "items/Item.h"
#include "spots/ClingSpot.h"
#include "spots/IdleSpot.h"
#include "spots/SitSpot.h"
#include "spots/SleepSpot.h"
#include "spots/WaterArea.h"
#include "world/Area.h"

namespace game {

void Area::RecycleItemData::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "itemObject", itemObject);
    engine::Visit(v, "delay", delay);
}

void Area::VisitFields(engine::FieldVisitor& v) {
    // The base version has to be called by name, since this override hides it; without the call an
    // area would lose the fields it visits.
    Behaviour::VisitFields(v);
    engine::Visit(v, "areaLength", areaLength);
    engine::Visit(v, "mainLight", mainLight);
    engine::Visit(v, "dayIntensity", dayIntensity);
    engine::Visit(v, "nightIntensity", nightIntensity);
    engine::Visit(v, "sky", sky);
    engine::Visit(v, "daySkyColor", daySkyColor);
    engine::Visit(v, "nightSkyColor", nightSkyColor);
    // The two tracks are asset names, so VisitAsset is also told their kind, AudioClip.
    engine::VisitAsset(v, "dayMusic", dayMusic, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "nightMusic", nightMusic, engine::AssetKind::AudioClip);
    // All three parents must be set and lie inside the area, or CheckArea reports them.
    engine::Visit(v, "effectParent", effectParent);
    engine::Visit(v, "environmentParent", environmentParent);
    engine::Visit(v, "draggableObjectParent", draggableObjectParent);
    // Order matters in these five lists, because a saved spot id names the entry: the sit spot at
    // entry 2 must have sitSpotId 2.
    engine::Visit(v, "idleSpots", idleSpots);
    engine::Visit(v, "clingSpots", clingSpots);
    engine::Visit(v, "sitSpots", sitSpots);
    engine::Visit(v, "sleepSpots", sleepSpots);
    engine::Visit(v, "waterAreas", waterAreas);
    engine::Visit(v, "starterHumans", starterHumans);
    engine::Visit(v, "starterAnimals", starterAnimals);
    engine::Visit(v, "starterSpirits", starterSpirits);
    engine::Visit(v, "recycleItemsData", recycleItemsData);
    // Must equal the area's index in the world's list of areas.
    engine::Visit(v, "areaId", areaId);
}

}  // namespace game

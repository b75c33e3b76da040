// The restore and starters of Area: each kind's saved objects spawned back at start and its
// starters placed on the area's first activation, in the order the kinds were registered (the
// kinds' own files define RestoreHumans, PlaceHumans, InitRecycleItems and the rest).
#include "world/Area.h"
#include "world/AreaKind.h"

namespace game {

void Area::InitData() {
    if (isInitData) return;
    for (const AreaKind* kind : AreaKinds())
        if (kind->initData) kind->initData(*this);
    isInitData = true;
}

void Area::InitArea() {
    if (isInitArea) return;
    InitData();
    for (const AreaKind* kind : AreaKinds())
        if (kind->initArea) kind->initArea(*this);
    isInitArea = true;
}

}  // namespace game

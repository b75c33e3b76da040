#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace game {

// One area of the world (a room, a garden, a cave): a horizontal strip from x = 0 to its length
// in its own space, the parents of what lives in it, and its music by day and by night.
//
// This holds what the shell needs of an area today; the characters, spots, restore, starters
// and lights join it later.
class Area : public engine::Behaviour {
public:
    float areaLength = 2000;
    engine::AssetName dayMusic;
    engine::AssetName nightMusic;
    engine::Ref<engine::SceneObject> effectParent;
    engine::Ref<engine::SceneObject> environmentParent;
    engine::Ref<engine::SceneObject> draggableObjectParent;
    int areaId = -1;

    bool isInitData = false;

    engine::Transform* EffectParent() const;
    engine::Transform* EnvironmentParent() const;
    engine::Transform* DraggableObjectParent() const;

    // The day or night music, by the saved cycle.
    const engine::AssetName& GetMusic() const;
    // Restores what the save holds for this area, once.
    void InitData();
    // Whether the transform is the area's own or lies below it.
    bool IsInParent(const engine::Transform& t) const;
    // Every area of this edition is open.
    bool IsLocked() const { return false; }

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Area"; }
};

}  // namespace game

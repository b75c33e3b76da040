/*
 * Answers questions about one area from its content fields: parents are handed out as transforms
 * and the music follows the saved day/night cycle, both looked up afresh at each call.
 */
#include "app/Area.h"

#include "game-data/GameData.h"

namespace game {

namespace {
// Null when the reference leads to no object, so callers of the three parent getters must check
// the result.
engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& o) {
    engine::SceneObject* obj = o.Get();
    return obj ? &obj->GetTransform() : nullptr;
}
}  // namespace

void Area::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "areaLength", areaLength);
    engine::VisitAsset(v, "dayMusic", dayMusic, engine::AssetKind::AudioClip);
    engine::VisitAsset(v, "nightMusic", nightMusic, engine::AssetKind::AudioClip);
    engine::Visit(v, "effectParent", effectParent);
    engine::Visit(v, "environmentParent", environmentParent);
    engine::Visit(v, "draggableObjectParent", draggableObjectParent);
    engine::Visit(v, "areaId", areaId);
}

engine::Transform* Area::EffectParent() const {
    return TransformOf(effectParent);
}
engine::Transform* Area::EnvironmentParent() const {
    return TransformOf(environmentParent);
}
engine::Transform* Area::DraggableObjectParent() const {
    return TransformOf(draggableObjectParent);
}

const engine::AssetName& Area::GetMusic() const {
    // Any cycle but Night gets the day music. After a cycle change the caller has to ask again.
    return GameData::World.Cycle == TimeCycle::Night ? nightMusic : dayMusic;
}

void Area::InitData() {
    isInitData = true;
}

bool Area::IsInParent(const engine::Transform& t) const {
    return t.IsChildOf(GetTransform());
}

}  // namespace game

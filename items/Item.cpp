#include "items/Item.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void Item::ItemInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Visit(v, "specialItemId", specialItemId);
    engine::Visit(v, "typeId", typeId);
    engine::Visit(v, "name", name);
}

void Item::VisitFields(engine::FieldVisitor& v) {
    DraggableObject::VisitFields(v);
    engine::Visit(v, "data", data);
    engine::Visit(v, "ignoreAuthentication", ignoreAuthentication);
    engine::Visit(v, "allowCollect", allowCollect);
}

void Item::AwakeSetup() {
    if (!isInitObject) idleScale = GetTransform().GetLocalScale();
    DraggableObject::AwakeSetup();
}

void Item::KillTweens() {
    DraggableObject::KillTweens();
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), "_animate-scale"));
}

void Item::IdleState(bool animate) {
    engine::Transform& t = GetTransform();
    engine::Tweens::Kill(engine::TweenId::Text(GetInstanceID(), "_animate-scale"));
    if (!animate) {
        t.SetLocalScale(idleScale);
        return;
    }
    engine::Tweens::Scale(t, idleScale, 0.25f)
        .SetId(engine::TweenId::Text(GetInstanceID(), "_animate-scale"));
}

}  // namespace game

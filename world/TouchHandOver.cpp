#include "world/TouchHandOver.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/TouchItem.h"
#include "world/DraggableObject.h"

namespace game {

void HandOverTouch(const engine::TouchItem* from, DraggableObject& to) {
    if (!from) return;
    if (engine::TouchItem* press = to.uiItem.Get()) press->Press(from->CurrentTouch());
}

void ReleaseHandedTouch(DraggableObject& to) {
    if (engine::TouchItem* press = to.uiItem.Get()) press->Release();
}

engine::Routine ForwardTouchRoutine(engine::Behaviour& /*owner*/, engine::Ref<engine::TouchItem> from,
                                    std::function<DraggableObject*()> handedTo) {
    while (handedTo()) {
        co_await engine::NextFixedStep();
        DraggableObject* obj = handedTo();
        const engine::TouchItem* press = from.Get();
        if (!obj || !press) break;
        if (engine::TouchItem* itemPress = obj->uiItem.Get()) itemPress->UpdateTouch(press->CurrentTouch());
    }
}

}  // namespace game

#include "app/PlayScreenHud.h"

#include "app/GameManager.h"
#include "engine/core/SceneObject.h"
#include "meta/MetaDialogs.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/UiDialog.h"

namespace game {

PlayScreenHud* PlayScreenHud::Get() {
    GameManager* gm = GameManager::instance.Get();
    return gm ? gm->GetSceneObject().GetComponent<PlayScreenHud>() : nullptr;
}

void PlayScreenHud::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Visit(v, "dailyRewardDialog", dailyRewardDialog);
    engine::Visit(v, "shopDialog", shopDialog);
    engine::Visit(v, "secretShopDialog", secretShopDialog);
    engine::Visit(v, "surpriseRewardDialog", surpriseRewardDialog);
    engine::Visit(v, "unlockAreaDialog", unlockAreaDialog);
    engine::Visit(v, "unlockZoneDialog", unlockZoneDialog);
    engine::Visit(v, "videoRewardDialog", videoRewardDialog);
    engine::Visit(v, "videoUnlockDialog", videoUnlockDialog);
    engine::Visit(v, "unboxingGiftDialog", unboxingGiftDialog);
    engine::Visit(v, "discoveriesDialog", discoveriesDialog);
    engine::Visit(v, "newAreaDialog", newAreaDialog);
}

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace game {

class DailyRewardDialog;
class DiscoveriesDialog;
class MessageDialog;
class SecretShopDialog;
class ShopDialog;
class SurpriseRewardDialog;
class UnboxingGiftDialog;
class UnlockAreaDialog;
class UnlockZoneDialog;
class VideoRewardDialog;
class VideoUnlockDialog;

// Stands in for the play screen's dialog fields until the play screen holds them itself: the
// dialogs that the play screen's buttons open and check. It sits on the game manager's object;
// the fields carry the play screen's names, so moving them there changes only where they are
// read from (Get() becomes GameManager::GetPlayScreen()).
class PlayScreenHud : public engine::Behaviour {
public:
    engine::Ref<DailyRewardDialog> dailyRewardDialog;
    engine::Ref<ShopDialog> shopDialog;
    engine::Ref<SecretShopDialog> secretShopDialog;
    engine::Ref<SurpriseRewardDialog> surpriseRewardDialog;
    engine::Ref<UnlockAreaDialog> unlockAreaDialog;
    engine::Ref<UnlockZoneDialog> unlockZoneDialog;
    engine::Ref<VideoRewardDialog> videoRewardDialog;
    engine::Ref<VideoUnlockDialog> videoUnlockDialog;
    engine::Ref<UnboxingGiftDialog> unboxingGiftDialog;
    engine::Ref<DiscoveriesDialog> discoveriesDialog;
    engine::Ref<MessageDialog> newAreaDialog;

    // The one on the game manager's object; null without a game manager or without one there.
    static PlayScreenHud* Get();

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "PlayScreenHud"; }
};

}  // namespace game

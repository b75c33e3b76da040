#include "meta/MetaDialogs.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/BookPopup.h"

namespace game {

void VideoRewardDialog::DialogAwakeHook() {
    isInitialized = true;
    Hide(false);
}

void VideoRewardDialog::InitVideoReward(VideoRewardType type) {
    if (isInitialized) rewardType = static_cast<int>(type);
}

void RegisterMetaComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DailyRewardDialog>("DailyRewardDialog");
    ComponentRegistry::Register<ShopDialog>("ShopDialog");
    ComponentRegistry::Register<SecretShopDialog>("SecretShopDialog");
    ComponentRegistry::Register<SurpriseRewardDialog>("SurpriseRewardDialog");
    ComponentRegistry::Register<UnlockAreaDialog>("UnlockAreaDialog");
    ComponentRegistry::Register<UnlockZoneDialog>("UnlockZoneDialog");
    ComponentRegistry::Register<VideoRewardDialog>("VideoRewardDialog");
    ComponentRegistry::Register<VideoUnlockDialog>("VideoUnlockDialog");
    ComponentRegistry::Register<UnboxingGiftDialog>("UnboxingGiftDialog");
    ComponentRegistry::Register<BookPopup>("BookPopup");
}

}  // namespace game

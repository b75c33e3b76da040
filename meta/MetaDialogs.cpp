#include "meta/MetaDialogs.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/BookPopup.h"

GAME_ENUM_DEFINE_ENTRIES(VideoRewardType, GAME_VIDEO_REWARD_TYPE_NAMES)

namespace game {

void VideoRewardDialog::DialogAwakeHook() {
    isInitialized = true;
    MetaDialog::DialogAwakeHook();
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

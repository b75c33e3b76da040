/*
 * Ties the dialogs, the book and its tabs to the text names under which the component registry
 * knows them. One call to RegisterMetaComponents enters them all, and this is why the file
 * includes the header of every class it lists.
 */
#include "meta/MetaDialogs.h"

#include "engine/core/ComponentRegistry.h"
#include "meta/BookPopup.h"
#include "meta/BookPopup_CharacterInfoTabs.h"
#include "meta/BookPopup_ItemInfoTabs.h"
#include "meta/BookPopup_StickerCollectionTab.h"
#include "meta/DailyRewardDialog.h"
#include "meta/DailyRewardDialog_RewardBox.h"
#include "meta/SecretShopDialog.h"
#include "meta/ShopDialog.h"
#include "meta/SurpriseRewardDialog.h"
#include "meta/VideoRewardDialog.h"
#include "meta/VideoUnlockDialog.h"

namespace game {

// A new component of this group needs both its include above and a line here. The registered name
// should equal what the class returns from TypeName, as it does for "UnlockAreaDialog".
void RegisterMetaComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DailyRewardDialog>("DailyRewardDialog");
    ComponentRegistry::Register<DailyRewardDialog_RewardBox>("DailyRewardDialog_RewardBox");
    ComponentRegistry::Register<ShopDialog>("ShopDialog");
    ComponentRegistry::Register<SecretShopDialog>("SecretShopDialog");
    ComponentRegistry::Register<SurpriseRewardDialog>("SurpriseRewardDialog");
    // This class, UnlockZoneDialog and UnboxingGiftDialog are the simple ones declared in
    // MetaDialogs.h, so they need no include of their own.
    ComponentRegistry::Register<UnlockAreaDialog>("UnlockAreaDialog");
    ComponentRegistry::Register<UnlockZoneDialog>("UnlockZoneDialog");
    ComponentRegistry::Register<VideoRewardDialog>("VideoRewardDialog");
    ComponentRegistry::Register<VideoUnlockDialog>("VideoUnlockDialog");
    ComponentRegistry::Register<UnboxingGiftDialog>("UnboxingGiftDialog");
    ComponentRegistry::Register<BookPopup>("BookPopup");
    ComponentRegistry::Register<BookPopup_AnimalInfoTab>("BookPopup_AnimalInfoTab");
    ComponentRegistry::Register<BookPopup_FoodInfoTab>("BookPopup_FoodInfoTab");
    ComponentRegistry::Register<BookPopup_HumanInfoTab>("BookPopup_HumanInfoTab");
    ComponentRegistry::Register<BookPopup_ItemInfoTab>("BookPopup_ItemInfoTab");
    ComponentRegistry::Register<BookPopup_SpiritInfoTab>("BookPopup_SpiritInfoTab");
    ComponentRegistry::Register<BookPopup_StickerCollectionTab>("BookPopup_StickerCollectionTab");
}

}  // namespace game

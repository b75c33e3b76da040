/*
 * Makes the UI component types known to the engine under the names content uses for them, then
 * declares the operations that content may bind. It is one flat list without conditions, grouped
 * by kind: buttons, dialogs, keypad and gates, panels, small popups and components.
 */
#include "ui/UiComponents.h"

#include "engine/content/BoundOperations.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/ControlButtons.h"
#include "ui/DiscoveriesDialog.h"
#include "ui/LinkButtons.h"
#include "ui/MoneyPanel.h"
#include "ui/NotificationPanels.h"
#include "ui/Numpad.h"
#include "ui/ParentalGatePopup.h"
#include "ui/SettingButtons.h"
#include "ui/SmallPopups.h"
#include "ui/UiDialog.h"
#include "ui/WorldSeams.h"

namespace game {

void RegisterUiComponents() {
    using engine::ComponentRegistry;
    // The text is the key for the type, so renaming a class must not change it without the content
    // that uses it. For the buttons of the settings popup it equals what TypeName returns; keep
    // the two the same. SettingVolumeButton cannot be listed, as it is abstract; its music and
    // sound subclasses are.
    ComponentRegistry::Register<UiButton>("UiButton");
    ComponentRegistry::Register<AdInspectorButton>("AdInspectorButton");
    ComponentRegistry::Register<DailyRewardDialogButton>("DailyRewardDialogButton");
    ComponentRegistry::Register<GameUiControlButton>("GameUiControlButton");
    ComponentRegistry::Register<LinkButton>("LinkButton");
    ComponentRegistry::Register<NewAreaDialogButton>("NewAreaDialogButton");
    ComponentRegistry::Register<PopupControlButton>("PopupControlButton");
    ComponentRegistry::Register<RateUsButton>("RateUsButton");
    ComponentRegistry::Register<RecheckInternetButton>("RecheckInternetButton");
    ComponentRegistry::Register<ResetButton>("ResetButton");
    ComponentRegistry::Register<ScreenControlButton>("ScreenControlButton");
    ComponentRegistry::Register<SettingMusicButton>("SettingMusicButton");
    ComponentRegistry::Register<SettingSoundButton>("SettingSoundButton");
    ComponentRegistry::Register<StoreLinkButton>("StoreLinkButton");
    ComponentRegistry::Register<VideoRewardDialogButton>("VideoRewardDialogButton");

    // UiDialog is registered itself, as its hooks all have empty bodies and it can stand in a
    // scene without a subclass.
    ComponentRegistry::Register<UiDialog>("UiDialog");
    ComponentRegistry::Register<MessageDialog>("MessageDialog");
    ComponentRegistry::Register<DiscoveriesDialog>("DiscoveriesDialog");

    ComponentRegistry::Register<Numpad>("Numpad");
    ComponentRegistry::Register<ParentalGatePopup_Age>("ParentalGatePopup_Age");
    ComponentRegistry::Register<ParentalGatePopup_Quiz>("ParentalGatePopup_Quiz");

    ComponentRegistry::Register<MoneyPanel>("MoneyPanel");
    ComponentRegistry::Register<MoneyPanel_IconPopup>("MoneyPanel_IconPopup");
    ComponentRegistry::Register<MoneyPanel_TextPopup>("MoneyPanel_TextPopup");
    ComponentRegistry::Register<BookNotificationPanel>("BookNotificationPanel");
    ComponentRegistry::Register<DailyRewardNotificationPanel>("DailyRewardNotificationPanel");
    ComponentRegistry::Register<AreaTimeCounterPanel>("AreaTimeCounterPanel");

    // Each of these popups has references or settings that its VisitFields reads by name, so a new
    // field needs a line there as well as its declaration.
    ComponentRegistry::Register<InfoPopup>("InfoPopup");
    ComponentRegistry::Register<LoadPopup>("LoadPopup");
    ComponentRegistry::Register<MapPopup>("MapPopup");
    ComponentRegistry::Register<RateUsPopup>("RateUsPopup");
    ComponentRegistry::Register<BasicSprite>("BasicSprite");
    ComponentRegistry::Register<HierarchyRecorder>("HierarchyRecorder");

    using engine::BoundOperations;
    // Operations are declared apart from the types. A class that offers some, as UiButton does
    // with TriggerAnimate, Lock and Unlock, needs its own line here besides its DeclareOperations.
    BoundOperations::Declare<UiObject>("UiObject");
    BoundOperations::Declare<UiButton>("UiButton");
    BoundOperations::Declare<BasicSprite>("BasicSprite");
}

}  // namespace game

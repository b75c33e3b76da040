#include "characters/Discovery.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreenHud.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "ui/DiscoveriesDialog.h"

namespace game {

void AnnounceDiscovery(engine::Ref<engine::Object> found, std::function<void(DiscoveriesDialog&)> show) {
    GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
    engine::Tweens::DelayedCall(2.0f, [found, show = std::move(show)] {
        PlayScreenHud* hud = PlayScreenHud::Get();
        DiscoveriesDialog* dialog = hud ? hud->discoveriesDialog.Get() : nullptr;
        if (!dialog || !found.Get()) return;
        show(*dialog);
        dialog->Show(false);
    }).SetId("delayed-discovery");
}

}  // namespace game

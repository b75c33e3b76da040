/*
 * Raises the book notification at once and leaves the dialog to a delayed call that holds its own
 * copies of the find and the callback.
 */
#include "characters/Discovery.h"

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "app/PlayScreen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "ui/DiscoveriesDialog.h"

namespace game {

void AnnounceDiscovery(engine::Ref<engine::Object> found, float delay,
                       std::function<void(DiscoveriesDialog&)> show) {
    GameManager::TriggerEvent(GameEvent::UpdateBookNotification);
    engine::Tweens::DelayedCall(delay, [found, show = std::move(show)] {
        PlayScreen* hud = GameManager::GetPlayScreen();
        DiscoveriesDialog* dialog = hud ? hud->discoveriesDialog.Get() : nullptr;
        // Checked before `show` runs, so the callback is not called for a find destroyed during
        // the delay.
        if (!dialog || !found.Get()) return;
        show(*dialog);
        dialog->Show(false);
    }).SetId(engine::TweenId("delayed-discovery"));
}

}  // namespace game

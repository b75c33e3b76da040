#pragma once

#include "app/GameEvent.h"
#include "app/GameManager.h"

namespace game {

// The bus events every draggable, environment and fixed object follows while it is enabled:
// SwitchScreen, SwitchArea and SwitchUiMode, and UpdateAudioVolume for the kinds that own a
// sound source. `C` names its listeners HandleSwitchScreen, HandleSwitchArea,
// HandleSwitchUiMode and, with a sound source, HandleUpdateAudioVolume.
template <class C>
void ListenToObjectBus(C* owner) {
    GameManager::StartListening(GameEvent::SwitchScreen, owner, &C::HandleSwitchScreen);
    GameManager::StartListening(GameEvent::SwitchArea, owner, &C::HandleSwitchArea);
    GameManager::StartListening(GameEvent::SwitchUiMode, owner, &C::HandleSwitchUiMode);
    if constexpr (requires { &C::HandleUpdateAudioVolume; })
        GameManager::StartListening(GameEvent::UpdateAudioVolume, owner, &C::HandleUpdateAudioVolume);
}

// The same subscriptions taken out, in the same order.
template <class C>
void StopListeningToObjectBus(C* owner) {
    GameManager::StopListening(GameEvent::SwitchScreen, owner, &C::HandleSwitchScreen);
    GameManager::StopListening(GameEvent::SwitchArea, owner, &C::HandleSwitchArea);
    GameManager::StopListening(GameEvent::SwitchUiMode, owner, &C::HandleSwitchUiMode);
    if constexpr (requires { &C::HandleUpdateAudioVolume; })
        GameManager::StopListening(GameEvent::UpdateAudioVolume, owner, &C::HandleUpdateAudioVolume);
}

}  // namespace game

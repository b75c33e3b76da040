/*
 * Registers the shell's component types by name, and declares the game manager to the bound
 * operations under its own name.
 */
#include "app/ShellComponents.h"

#include "app/AppManager.h"
#include "app/GameManager.h"
#include "app/PoolManager.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/Popup.h"
#include "ui/UiObject.h"

namespace game {

void RegisterShellComponents() {
    using engine::ComponentRegistry;
    // Content files refer to a type by this string, so changing one breaks the files that use it.
    ComponentRegistry::Register<AppManager>("AppManager");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<UiObject>("UiObject");
    ComponentRegistry::Register<Popup>("Popup");
    ComponentRegistry::Register<ResultPopup>("ResultPopup");
    engine::BoundOperations::Declare<GameManager>("GameManager");
}

}  // namespace game

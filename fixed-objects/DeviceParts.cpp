/*
 * Decides whether a device may run from its list of missing references, and folds that list into
 * one log line when it is not empty.
 */
#include "fixed-objects/DeviceParts.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneObject.h"

namespace game {

bool ReadyOrLogged(const engine::Component& device, const std::vector<std::string_view>& missing) {
    if (missing.empty()) return true;
    std::string fields;
    // The separator goes before every name but the first, giving for example "hourHand,
    // minuteHand".
    for (std::string_view m : missing) fields += (fields.empty() ? "" : ", ") + std::string(m);
    engine::Log::Warning(std::string(device.TypeName()) + " : \"" +
                         engine::ObjectPath(device.GetSceneObject()) + "\" sets no " + fields +
                         "; it stays inert");
    return false;
}

}  // namespace game

#pragma once

// The announcement of a first find: the book's notification at once and, `delay` seconds later,
// the discoveries dialog at the find (under the fixed id "delayed-discovery") if the dialog and
// the found object still exist. Animals wait two seconds, foods and items one.

#include <functional>

#include "engine/core/Object.h"

namespace game {

class DiscoveriesDialog;

// `show` points the dialog at the find (DiscoveryAnimal, DiscoveryItem...); `found` is the
// object whose survival the dialog waits for.
void AnnounceDiscovery(engine::Ref<engine::Object> found, float delay,
                       std::function<void(DiscoveriesDialog&)> show);

}  // namespace game

#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "tutorials/ScrollHintQuest.h"

namespace game {

// The fifth tutorial, in the royal hall: the screen stays scrollable, and only a player who has
// not scrolled within five seconds is shown how.
class Quest_BasicTutorial_05 : public ScrollHintQuest {
public:
    // How long the player has to scroll before the hint shows.
    static constexpr float kHintDelay = 5.0f;

    engine::Routine RunQuest() override;

    std::string_view TypeName() const override { return "Quest_BasicTutorial_05"; }
};

}  // namespace game

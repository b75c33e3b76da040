#pragma once

#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "tutorials/ScrollHintQuest.h"

namespace game {

class MagicCarriage;
class MagicPumpkin;

// The second tutorial, right after the first: with the pumpkin and the carriage kept still it
// waits for the surprise reward dialog to close, sends the carriage home and then shows the
// player how to scroll the area with a swipe.
class Quest_BasicTutorial_02 : public ScrollHintQuest {
public:
    engine::Ref<MagicPumpkin> magicPumpkin;
    engine::Ref<MagicCarriage> magicCarriage;

    engine::Routine RunQuest() override;

    void VisitFields(engine::FieldVisitor& v) override;
    std::string_view TypeName() const override { return "Quest_BasicTutorial_02"; }

private:
    void LockMachines(bool lock);
};

}  // namespace game

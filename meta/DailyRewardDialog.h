#pragma once

// Stands in for the daily reward dialog until it is built: a dialog that starts hidden.

#include <string>

#include "meta/MetaDialogs.h"

namespace game {

class DailyRewardDialog : public MetaDialog {
public:
    std::string_view TypeName() const override { return "DailyRewardDialog"; }
};

}  // namespace game

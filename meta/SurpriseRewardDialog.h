#pragma once

// Stands in for the surprise reward dialog until it is built: it counts the gifts it was prepared for.

#include <string>

#include "meta/MetaDialogs.h"

namespace game {

// The surprise gift dialog, as far as the reward spots use it: it counts the gifts it was
// prepared for and is never in the middle of a claim, since this stand-in pays nothing. Hidden at
// rest, as the other stand-ins are.
class SurpriseRewardDialog : public SurpriseRewardService {
public:
    // How many times a new surprise was prepared.
    int initCount = 0;

    bool IsForced() const override { return false; }
    void InitSurpriseReward() override { initCount++; }
    void DialogAwakeHook() override { Hide(false); }
    std::string_view TypeName() const override { return "SurpriseRewardDialog"; }
};

}  // namespace game

#pragma once

// Stands in for the refill reward dialog until it is built: it remembers the reward it offers.

#include <string>

#include "meta/MetaDialogs.h"

namespace game {

// The refill dialog: remembers which reward it offers; IsForced while it hands one out (the
// refill buttons open nothing then). At rest it is hidden, as the other stand-ins are.
class VideoRewardDialog : public VideoRewardService {
public:
    // The VideoRewardType on offer, -1 when none.
    int rewardType = -1;
    bool isForced = false;
    bool isInitialized = false;

    bool IsForced() const override { return isForced; }
    void InitVideoReward(VideoRewardType type) override;

    void DialogAwakeHook() override;
    std::string_view TypeName() const override { return "VideoRewardDialog"; }
};

}  // namespace game

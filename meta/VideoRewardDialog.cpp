#include "meta/VideoRewardDialog.h"

namespace game {

void VideoRewardDialog::DialogAwakeHook() {
    isInitialized = true;
    Hide(false);
}

void VideoRewardDialog::InitVideoReward(VideoRewardType type) {
    if (isInitialized) rewardType = static_cast<int>(type);
}

}  // namespace game

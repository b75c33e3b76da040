// The third tutorial in the sample game: where a saved Progress resumes and what the world looks
// like then, the four dock tools found or made, the camera's glide to the tutor animal and to the
// manor gate, the gate, and the completion that hands the hatched animal and the tutor item to the
// player and gives back everything the quest held.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameEvent.h"
#include "characters/animal/Animal.h"
#include "characters/animal/Animal_Tutor.h"
#include "dock/DockBox.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/services/Analytics.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "environment/RewardSpot.h"
#include "environment/SecretSpot.h"
#include "environment/SunMoon.h"
#include "environment/WarpGate.h"
#include "game-data/ItemConfig.h"
#include "items/Item.h"
#include "spots/KeepSpot.h"
#include "tutorials/Tutorial03Fixture.h"

namespace {

using game::QuestId;
using tutorial3::Tutorial03Test;

}  // namespace

TEST_F(Tutorial03Test, StartsOnAFreshRecordOnceTheCameraReachesItsSection) {
    Start(0, false);
    game::Quest_BasicTutorial_03* q = Quest();
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->isRunning);
    EXPECT_EQ(CountAnalytics("Quest_Activated"), 1);
    StepFor(1);
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(Find(std::string(tutorial3::kQuest) + "/Pointer")->ActiveSelf());
    PutCamera(4200);
    StepFor(0.1);
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(Find(std::string(tutorial3::kQuest) + "/Pointer")->ActiveSelf());
}

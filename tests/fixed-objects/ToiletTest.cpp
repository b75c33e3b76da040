// The toilet: a character on its seat uses it and keeps its lid locked; placed there by the
// player it relieves itself and its poo lands in the bowl; a flush shrinks the bowl's contents
// away in a second and gives the bowl back a second later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchItem.h"
#include "environment/Door_Swing.h"
#include "fixed-objects/Toilet.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "tests/fixed-objects/FurnitureFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Toilet;

namespace {

constexpr Vector3 kSeat{1000, -100, 0}, kBowl{1000, -150, 0}, kLid{1000, 20, 0};

class ToiletTest : public furnituretest::FurnitureTest {
public:
    void SetUp() override {
        FurnitureTest::SetUp();
        Clips({"Flush", "Plop", "Creak", "Locked"}, 0.5f);
    }

    Toilet& MakeToilet(const std::function<void(Toilet&)>& prepare = {}) {
        seat = &MakeSpotOf<game::SitSpot>(kSeat);
        bowl = &MakeSpotOf<game::KeepSpot>(kBowl, [](game::KeepSpot& k, Parts&) { k.maxChildItem = 5; });
        lid = &MakeLid();
        SceneObject& o = SceneObject::Create("Toilet", &Objects());
        o.SetActive(false);
        Toilet& t = o.AddComponent<Toilet>();
        t.sitSpot = seat;
        t.keepSpot = bowl;
        t.lid = lid;
        t.flushUiitem = &Child("Flush", o).AddComponent<engine::TouchItem>();
        t.flushEffect = &Loop(Child("Swirl", o));
        t.flushShotSound = {"Flush"};
        t.dropPooShotEffect = &Child("Drop", o).AddComponent<engine::ParticleEffect>();
        t.dropPooShotSound = {"Plop"};
        if (prepare) prepare(t);
        o.SetActive(true);
        toilet = &t;
        return t;
    }
    // A lid that starts shut; a tap on it is a press of the shown state's item.
    game::Door_Swing& MakeLid() {
        SceneObject& o = SceneObject::Create("Lid", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kLid);
        auto& d = o.AddComponent<game::Door_Swing>();
        d.onStateUiItem = &Child("Open", o).AddComponent<engine::TouchItem>();
        d.offStateUiItem = &Child("Shut", o).AddComponent<engine::TouchItem>();
        d.onStateDoorObject = &Child("OpenPicture", o);
        d.offStateDoorObject = &Child("ShutPicture", o);
        d.doorOpenShotSound = {"Creak"};
        d.doorLockShotSound = {"Locked"};
        o.SetActive(true);
        return d;
    }
    void TapLid() {
        (lid->IsOn() ? lid->onStateUiItem : lid->offStateUiItem)->OnDown.Raise();
    }
    game::Human& User() {
        game::Human& h = MakeHuman({kSeat.x, kSeat.y + 20, 0});
        h.data.useGlobalPoo = false;
        h.data.pooData = game::ItemData(1, 0, 0, 3);
        return h;
    }
    size_t DropEffects() { return Shots().size(); }
    // Two items kept in the bowl without animation.
    std::vector<game::Item*> FillBowl() {
        std::vector<game::Item*> items{&MakeItem({kBowl.x - 40, kBowl.y, 0}), &MakeItem({kBowl.x + 40, kBowl.y, 0})};
        for (game::Item* i : items) bowl->AddChildItem(i, false);
        RunFor(0.1f);
        return items;
    }
    float BowlScale() const { return bowl->GetTransform().GetLocalScale().x; }

    game::SitSpot* seat = nullptr;
    game::KeepSpot* bowl = nullptr;
    game::Door_Swing* lid = nullptr;
    Toilet* toilet = nullptr;
};

// Dropped on the seat: the lid locks at once (a tap on it changes nothing), the human relieves
// itself after the seat's 0.5 s placement, and a second later its poo lands in the bowl with the
// drop effect and sound. Taken off, the lid unlocks.
TEST_F(ToiletTest, AUserLocksTheLidAndItsPooLandsInTheBowl) {
    MakeToilet();
    game::Human& h = User();
    seat->AddChildHuman(&h, true);
    EXPECT_TRUE(lid->IsLocked());
    EXPECT_TRUE(h.isUsingToilet);
    TapLid();
    EXPECT_FALSE(lid->IsOn()) << "a locked lid does not open";
    EXPECT_EQ(Heard("Locked"), 1);
    RunFor(0.54f);
    EXPECT_TRUE(h.isExcreting) << "relieves itself once placed";
    RunFor(0.9f);
    EXPECT_TRUE(bowl->ChildItems().empty());
    RunFor(0.12f);
    ASSERT_EQ(bowl->ChildItems().size(), 1u);
    EXPECT_EQ(bowl->ChildItems()[0]->data.prefabId, 3);
    EXPECT_EQ(Heard("Plop"), 1);
    EXPECT_EQ(DropEffects(), 1u);

    seat->RemoveChildHuman(false);
    EXPECT_FALSE(lid->IsLocked());
    EXPECT_FALSE(h.isUsingToilet);
    TapLid();
    EXPECT_TRUE(lid->IsOn());
}

// Put back on the seat by the world (no animation), a user locks the lid but does not relieve
// itself.
TEST_F(ToiletTest, AUserPutBackAtLoadLocksTheLidButDoesNotRelieveItself) {
    MakeToilet();
    game::Human& h = User();
    seat->AddChildHuman(&h, false);
    EXPECT_TRUE(lid->IsLocked());
    RunFor(3);
    EXPECT_FALSE(h.isExcreting);
    EXPECT_TRUE(bowl->ChildItems().empty());
}

// An animal hands its poo to the toilet the same way a human does.
TEST_F(ToiletTest, AnAnimalsPooLandsInTheBowlToo) {
    MakeToilet();
    game::Animal& kitten = MakeKitten({kSeat.x, kSeat.y + 20, 0});
    kitten.data.pooData = game::ItemData(1, 0, 0, 3);
    seat->AddChildAnimal(&kitten, true);
    EXPECT_TRUE(lid->IsLocked());
    RunFor(0.5f + 1.1f);
    ASSERT_EQ(bowl->ChildItems().size(), 1u);
    EXPECT_EQ(Heard("Plop"), 1);
    seat->RemoveChildAnimal(false);
    EXPECT_FALSE(lid->IsLocked());
    EXPECT_FALSE(kitten.isUsingToilet);
}

// The flush along its 2 s: the bowl shrinks over 1 s, its items go, it comes back 1 s later; a
// press meanwhile is ignored; an item dropped in after the shrink stays for the next flush.
TEST_F(ToiletTest, AFlushTakesTwoSecondsAndIgnoresPressesMeanwhile) {
    MakeToilet();
    const std::vector<game::Item*> kept = FillBowl();
    toilet->flushUiitem->OnClick.Raise();
    EXPECT_TRUE(toilet->IsFlushing());
    EXPECT_TRUE(toilet->flushEffect->IsPlaying());
    EXPECT_EQ(Heard("Flush"), 1);
    RunFor(0.5f);
    EXPECT_GT(BowlScale(), 0.1f);
    EXPECT_LT(BowlScale(), 1);
    EXPECT_FALSE(kept[0]->IsRemoving());
    RunFor(0.52f);
    EXPECT_NEAR(BowlScale(), 0.1f, 1e-4f);
    for (game::Item* i : kept) {
        EXPECT_TRUE(i->IsRemoving());
        EXPECT_FALSE(i->GetSceneObject().ActiveSelf());
    }
    EXPECT_TRUE(bowl->ChildItems().empty());
    game::Item& late = MakeItem({kBowl.x, kBowl.y, 0});
    bowl->AddChildItem(&late, false);
    toilet->Flush();
    EXPECT_EQ(Heard("Flush"), 1) << "ignored while flushing";
    RunFor(0.5f);
    EXPECT_TRUE(toilet->IsFlushing());
    RunFor(0.52f);
    EXPECT_FALSE(toilet->IsFlushing());
    EXPECT_FLOAT_EQ(BowlScale(), 1);
    ASSERT_EQ(bowl->ChildItems().size(), 1u) << "dropped in after the shrink, it stays";
    EXPECT_FALSE(late.IsRemoving());
    toilet->Flush();
    EXPECT_EQ(Heard("Flush"), 2) << "the next flush takes it";
}

TEST_F(ToiletTest, FlushingAnEmptyBowlDoesNothing) {
    MakeToilet();
    toilet->Flush();
    EXPECT_FALSE(toilet->IsFlushing());
    EXPECT_EQ(Heard("Flush"), 0);
    EXPECT_FALSE(toilet->flushEffect->IsPlaying());
}

// Without its seat or bowl the toilet is inert: a poo handed to it stays where it was made.
TEST_F(ToiletTest, WithoutItsSeatTheToiletIsInert) {
    Toilet& t = MakeToilet([](Toilet& x) { x.sitSpot = nullptr; });
    EXPECT_FALSE(t.IsReady());
    EXPECT_EQ(t.MissingReferences(), std::vector<std::string_view>{"sitSpot"});
    game::Item& poo = MakeItem({900, -100, 0});
    t.DropPoo(&poo);
    EXPECT_TRUE(bowl->ChildItems().empty());
    EXPECT_FLOAT_EQ(WorldOf(poo).x, 900);
    game::Human& h = User();
    seat->AddChildHuman(&h, true);
    EXPECT_FALSE(lid->IsLocked());
}

}  // namespace

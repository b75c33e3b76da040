// The swing tree, the bird swing and the bell bird perch: a player's placing of a rider (or a
// click on the perch) starts a motion of a set length, which a second start does not restart;
// halfway, whoever rides then may show Happy and the swing tree may throw off one item of its
// seat; at the end the loop stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/TouchItem.h"
#include "fixed-objects/SwingTree.h"
#include "spots/ClingSpot.h"
#include "spots/KeepSpot.h"
#include "spots/SitSpot.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::Animal;
using game::Item;

namespace {

constexpr Vector3 kSeat{1000, -150, 0};
constexpr Vector3 kTop{1000, 100, 0};

class SwingsTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        engine::AudioClip::Register("Creak", 1);
        engine::AudioClip::Register("Bell", 1);
    }

    // An object with an animator and a loop effect, set up by `prepare` before it wakes.
    template <class T>
    T& MakeShow(const char* name,
                const std::function<void(T&, engine::Animator&, engine::ParticleEffect&)>& prepare) {
        SceneObject& o = SceneObject::Create(name, &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kSeat);
        auto& anim = o.AddComponent<engine::Animator>();
        auto& loop = Child("Loop", o).AddComponent<engine::ParticleEffect>();
        T& t = o.AddComponent<T>();
        prepare(t, anim, loop);
        o.SetActive(true);
        animator = &anim;
        loopEffect = &loop;
        return t;
    }

    game::SwingTree& MakeTree(float dropItemChance = 0) {
        sit = &MakeSpotOf<game::SitSpot>(kSeat);
        keep = &MakeSpotOf<game::KeepSpot>(kSeat + Vector3{0, 0, 0},
                                           [](game::KeepSpot& k, Parts&) { k.maxChildItem = 3; });
        return MakeShow<game::SwingTree>(
            "SwingTree", [&](game::SwingTree& s, engine::Animator& a, engine::ParticleEffect& loop) {
                s.animator = &a;
                s.sitSpot = sit;
                s.keepSpot = keep;
                s.swingLoopEffect = &loop;
                s.swingLoopSound = {"Creak"};
                s.happyChance = 100;
                s.dropItemChance = dropItemChance;
            });
    }

    Animal& Kitten(float x = 900) { return MakeKitten({x, -150, 0}); }
    static bool Happy(const Animal& a) { return a.faceAnim->GetCurrentStateName(0) == "happy"; }
    int LoopStarts(const char* clip) { return Mixer().Count(engine::AudioRecord::Kind::Play, clip); }

    game::SitSpot* sit = nullptr;
    game::KeepSpot* keep = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleEffect* loopEffect = nullptr;
};

// Placed by the player: the tree swings for its five seconds and cheers the rider halfway; put
// back by the world, the same rider does not set it off.
TEST_F(SwingsTest, APlayersRiderSwingsTheTreeForItsDurationARestoredOneDoesNot) {
    game::SwingTree& tree = MakeTree();
    Animal& restored = Kitten();
    sit->AddChildAnimal(&restored, false);
    RunFor(0.1f);
    EXPECT_FALSE(tree.IsSwinging()) << "the world's placing";
    sit->RemoveChildAnimal(false);

    Animal& rider = Kitten(950);
    sit->AddChildAnimal(&rider, true);
    EXPECT_FALSE(tree.IsSwinging()) << "not before the rider sits";
    RunFor(0.55f);
    ASSERT_TRUE(tree.IsSwinging());
    EXPECT_EQ(animator->GetCurrentStateName(0), "swing");
    EXPECT_TRUE(loopEffect->IsPlaying());
    EXPECT_TRUE(tree.AudioSource()->IsPlaying());
    EXPECT_TRUE(tree.AudioSource()->GetLoop());
    RunFor(2.3f);
    EXPECT_FALSE(Happy(rider)) << "just before halfway";
    RunFor(0.3f);
    EXPECT_TRUE(Happy(rider)) << "halfway";
    RunFor(2.2f);
    EXPECT_TRUE(tree.IsSwinging()) << "just before its end";
    RunFor(0.3f);
    EXPECT_FALSE(tree.IsSwinging());
    EXPECT_FALSE(loopEffect->IsPlaying());
    EXPECT_FALSE(tree.AudioSource()->IsPlaying());
    EXPECT_EQ(LoopStarts("Creak"), 1);
}

// The first rider leaves, another is seated while the swing moves: the swing goes on to its
// first end, not started again, and the new rider, there by the halfway point, is cheered.
TEST_F(SwingsTest, ASecondRiderDoesNotRestartTheSwingButIsCheeredIfThereByHalfway) {
    game::SwingTree& tree = MakeTree();
    Animal& first = Kitten();
    Animal& second = Kitten(1100);
    sit->AddChildAnimal(&first, true);
    RunFor(1.0f);  // swinging since 0.5 s; halfway at 3 s, end at 5.5 s
    ASSERT_TRUE(tree.IsSwinging());
    sit->RemoveChildAnimal(true);
    sit->AddChildAnimal(&second, true);
    RunFor(0.6f);
    EXPECT_EQ(sit->ChildAnimal(), &second);
    EXPECT_EQ(LoopStarts("Creak"), 1) << "not restarted";
    RunFor(1.5f);
    EXPECT_TRUE(Happy(second));
    EXPECT_FALSE(Happy(first)) << "gone before halfway";
    RunFor(2.5f);
    EXPECT_FALSE(tree.IsSwinging()) << "ended on the first swing's time";
}

struct DropCase {
    std::string name;
    friend void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }
    float chance;
    size_t left;
};

class SwingTreeItems : public SwingsTest, public ::testing::WithParamInterface<DropCase> {};

// Three items on the seat: at most one is thrown off per swing, whatever the chance.
TEST_P(SwingTreeItems, AtMostOneItemLeavesTheSeatPerSwing) {
    const DropCase& c = GetParam();
    game::SwingTree& tree = MakeTree(c.chance);
    std::vector<Item*> items;
    for (float x : {950.0f, 1000.0f, 1050.0f}) {
        items.push_back(&MakeItem({x, -150, 0}));
        keep->AddChildItem(items.back(), false);
    }
    ASSERT_EQ(keep->ChildItems().size(), 3u);
    tree.Swing();
    RunFor(2.6f);
    EXPECT_EQ(keep->ChildItems().size(), c.left);
    tree.Swing();
    RunFor(2.6f);
    EXPECT_EQ(keep->ChildItems().size(), c.left) << "a start while it swings is ignored";
    RunFor(3);
    tree.Swing();
    RunFor(2.6f);
    EXPECT_EQ(keep->ChildItems().size(), c.left == 3 ? 3u : c.left - 1) << "the next swing throws another";
}

INSTANTIATE_TEST_SUITE_P(ByChance, SwingTreeItems,
                         ::testing::Values(DropCase{"Always", 100, 2}, DropCase{"Never", 0, 3}),
                         spottest::ByName());

// Which of the items leaves is drawn: over a few swings, not always the same one.
TEST_F(SwingsTest, TheItemThrownOffIsPickedAtRandom) {
    std::vector<int> picked;
    for (int run = 0; run < 6; run++) {
        game::SwingTree& tree = MakeTree(100);
        std::vector<Item*> items;
        for (float x : {950.0f, 1000.0f, 1050.0f}) {
            items.push_back(&MakeItem({x, -150, 0}));
            keep->AddChildItem(items.back(), false);
        }
        tree.Swing();
        RunFor(2.6f);
        for (int i = 0; i < 3; i++)
            if (keep->IndexOfChildItem(items[static_cast<size_t>(i)]) < 0) picked.push_back(i);
        RunFor(3);
        for (Item* item : items) item->GetSceneObject().SetActive(false);
        tree.GetSceneObject().SetActive(false);
        keep->GetSceneObject().SetActive(false);
        sit->GetSceneObject().SetActive(false);
    }
    ASSERT_EQ(picked.size(), 6u);
    bool different = false;
    for (int p : picked) different = different || p != picked[0];
    EXPECT_TRUE(different);
}

TEST_F(SwingsTest, TheBirdSwingSwingsForAPlayersBirdAndCheersIt) {
    game::ClingSpot* cling = &MakeSpotOf<game::ClingSpot>(kSeat);
    game::BirdSwing& swing = MakeShow<game::BirdSwing>(
        "BirdSwing", [&](game::BirdSwing& s, engine::Animator& a, engine::ParticleEffect& loop) {
            s.animator = &a;
            s.clingSpot = cling;
            s.swingLoopEffect = &loop;
            s.swingLoopSound = {"Creak"};
            s.happyChance = 100;
        });
    EXPECT_TRUE(animator->GetKeepAnimatorStateOnDisable());
    Animal& bird = Kitten();
    cling->AddChildAnimal(&bird, false);
    RunFor(0.1f);
    EXPECT_FALSE(swing.IsSwinging());
    cling->RemoveChildAnimal(false);
    cling->AddChildAnimal(&bird, true);
    RunFor(0.6f);
    ASSERT_TRUE(swing.IsSwinging());
    EXPECT_EQ(animator->GetCurrentStateName(0), "swing");
    RunFor(2.5f);
    EXPECT_TRUE(Happy(bird));
    RunFor(2.5f);
    EXPECT_FALSE(swing.IsSwinging());
    EXPECT_FALSE(swing.AudioSource()->IsPlaying());
}

// The perch rings when clicked, with no bird on it; birds landing during the ring do not start
// a second one; once it has ended, a landing rings it again and cheers every bird on it.
TEST_F(SwingsTest, ThePerchRingsOnAClickAndOnALandingOneRingAtATime) {
    game::ClingSpot* left = &MakeSpotOf<game::ClingSpot>({900, 100, 0});
    game::ClingSpot* right = &MakeSpotOf<game::ClingSpot>({1100, 100, 0});
    engine::TouchItem* bell = nullptr;
    game::BellBirdPerch& perch = MakeShow<game::BellBirdPerch>(
        "Perch", [&](game::BellBirdPerch& p, engine::Animator& a, engine::ParticleEffect& loop) {
            SceneObject& press = Child("Bell", p.GetSceneObject());
            press.GetTransform().SetPosition({kTop.x, kTop.y + 150, -10});
            auto& box = press.AddComponent<engine::BoxCollider2D>();
            box.SetSize({80, 80});
            box.SetTrigger(true);
            bell = &press.AddComponent<engine::TouchItem>();
            bell->SetCollider(&box);
            p.animator = &a;
            p.uiItem = bell;
            p.clingSpots = {left, nullptr, right};
            p.ringLoopEffect = &loop;
            p.ringLoopSound = {"Bell"};
            p.happyChance = 100;
        });
    ASSERT_TRUE(perch.IsReady());
    const Vector3 bellAt{kTop.x, kTop.y + 150, 0};
    Script().Press(Now() + Step() / 2, 1, ScreenOf(bellAt));
    Script().Release(Now() + Step() * 1.5, 1, ScreenOf(bellAt));
    StepOnce(3);
    ASSERT_TRUE(perch.IsRinging()) << "a click rings it";
    EXPECT_EQ(animator->GetCurrentStateName(0), "ring");

    Animal& a = Kitten();
    left->AddChildAnimal(&a, true);
    RunFor(0.6f);
    EXPECT_EQ(LoopStarts("Bell"), 1) << "a landing during the ring";
    RunFor(2);
    EXPECT_FALSE(perch.IsRinging()) << "rang for its 2.5 s";

    Animal& b = Kitten(1100);
    right->AddChildAnimal(&b, true);
    RunFor(0.6f);
    EXPECT_TRUE(perch.IsRinging());
    EXPECT_EQ(LoopStarts("Bell"), 2);
    RunFor(1.3f);
    EXPECT_TRUE(Happy(a));
    EXPECT_TRUE(Happy(b));

    // Disabled, it takes no click.
    RunFor(2);
    perch.SetEnabled(false);
    Script().Press(Now() + Step() / 2, 1, ScreenOf(bellAt));
    Script().Release(Now() + Step() * 1.5, 1, ScreenOf(bellAt));
    StepOnce(3);
    EXPECT_FALSE(perch.IsRinging());
}

// Missing a required reference, each stays inert.
TEST_F(SwingsTest, WithoutTheirReferencesTheyNeverMove) {
    game::SwingTree& tree = MakeShow<game::SwingTree>(
        "Bare", [](game::SwingTree& s, engine::Animator& a, engine::ParticleEffect&) { s.animator = &a; });
    EXPECT_FALSE(tree.IsReady());
    EXPECT_EQ(tree.MissingReferences(), (std::vector<std::string_view>{"sitSpot", "keepSpot"}));
    tree.Swing();
    EXPECT_FALSE(tree.IsSwinging());
    game::BellBirdPerch& perch = MakeShow<game::BellBirdPerch>(
        "BarePerch",
        [](game::BellBirdPerch& p, engine::Animator& a, engine::ParticleEffect&) { p.animator = &a; });
    perch.Ring();
    EXPECT_FALSE(perch.IsRinging());
    EXPECT_EQ(perch.MissingReferences(), std::vector<std::string_view>{"uiItem"});
}

}  // namespace

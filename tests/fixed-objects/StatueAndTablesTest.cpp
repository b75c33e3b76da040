// The knight statue, whose knock shakes it and, halfway through, lets each of its five hang spots
// drop all it holds by the spot's own chance; the table, whose loop runs while anything lies on
// its keep spot; and the marble podium, which marks a marble laid on any of its stands.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "fixed-objects/KnightStatue.h"
#include "fixed-objects/MarblePodium.h"
#include "fixed-objects/Table.h"
#include "spots/HangSpot.h"
#include "spots/KeepSpot.h"
#include "tests/spots/SpotFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::HangSpot;
using game::Item;
using game::KeepSpot;
using game::KnightStatue;

// Shared by the statue, table and podium suites. Objects and effects are built silent and
// inactive, so whatever plays or shows later was started by the piece of furniture under test.
class FurnitureTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        for (const char* clip : {"Clank", "Hum", "Clink", "Ting"}) engine::AudioClip::Register(clip, 0.3f);
    }
    SceneObject& Furniture(const char* name, Vector3 at) {
        SceneObject& o = SceneObject::Create(name, &AreaOf(game::AreaId::FrontManor).GetSceneObject().GetTransform());
        // The object is handed back inactive. The caller adds components, fills in their
        // references and then activates it, so the furniture wakes with its fields already set.
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        return o;
    }
    engine::ParticleEffect& Effect(SceneObject& parent, const char* name) {
        auto& e = Child(name, parent).AddComponent<engine::ParticleEffect>();
        // With play-on-awake off, a later IsPlaying() can only be true because the furniture
        // started the effect.
        e.SetPlayOnAwake(false);
        return e;
    }
    // The one-shot effects spawned into the area so far.
    std::vector<engine::ParticleEffect*> ShotEffects() {
        return AreaOf(game::AreaId::FrontManor)
            .EffectParent()
            ->GetSceneObject()
            .GetComponentsInChildren<engine::ParticleEffect>(true);
    }
    // The count runs from the start of the test and is not reset between checks, so a second knock
    // is expected as 2, not as another 1.
    int OneShots(const char* clip) { return Mixer().Count(engine::AudioRecord::Kind::OneShot, clip); }
};

// ---- the knight statue ----

// The statue stands at x 1000 with its centre at y 0; its size (100, 200) at scale 1.5 puts the
// top of the fall at y -150, above the ground line (-200). Its spots hang around it, up to two
// items each.
constexpr Vector3 kStatue{1000, 0, 0};

// A test calls MakeStatue first, since Equip hangs items on the spots it made, and then Click or
// Knock. Index i means the same spot in spots, held, Chances and Counts.
class KnightStatueTest : public FurnitureTest {
public:
    static constexpr int kSpots = 5;

    // Builds five new spots and a statue and points spots and statue at them. Earlier ones stay in
    // the scene, so a test that builds several in one place has to switch the old ones off itself.
    // The prepare callback runs after the defaults and before the statue wakes, so it can override
    // or clear any field.
    KnightStatue& MakeStatue(const std::function<void(KnightStatue&)>& prepare = {}) {
        // The order is helm, left weapon, left shield, right weapon, right shield, and it must
        // match both the assignments below and Chances().
        const std::array<Vector3, kSpots> at = {
            Vector3{1000, 150, 0}, {800, 50, 0}, {800, -50, 0}, {1200, 50, 0}, {1200, -50, 0}};
        for (int i = 0; i < kSpots; i++)
            spots[i] = &MakeSpotOf<HangSpot>(at[i], [](HangSpot& s, Parts&) { s.maxChildItem = 2; });
        SceneObject& o = Furniture("Statue", kStatue);
        o.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        SceneObject& area = Child("ClickArea", o);
        auto& box = area.AddComponent<engine::BoxCollider2D>();
        box.SetSize({60, 60});
        box.SetTrigger(true);
        auto& touch = area.AddComponent<engine::TouchItem>();
        touch.SetCollider(&box);
        KnightStatue& s = o.AddComponent<KnightStatue>();
        s.uiItem = &touch;
        s.animator = &Child("Armour", o).AddComponent<engine::Animator>();
        s.animator->SetController("KnightStatue");
        s.helmHangSpot = spots[0];
        s.leftWeaponHangSpot = spots[1];
        s.leftShieldHangSpot = spots[2];
        s.rightWeaponHangSpot = spots[3];
        s.rightShieldHangSpot = spots[4];
        s.shakeEffect = &Effect(o, "Dust");
        s.shakeShotSound = {"Clank"};
        s.size = {100, 200};
        // At 100 every drop is certain, so tests that don't look at chance need no seed.
        for (float* c : Chances(s)) *c = 100;
        if (prepare) prepare(s);
        o.SetActive(true);
        statue = &s;
        return s;
    }
    // Returns pointers into the statue itself, so writing through them changes its chances.
    static std::array<float*, kSpots> Chances(KnightStatue& s) {
        return {&s.helmDropChance, &s.leftWeaponDropChance, &s.leftShieldDropChance, &s.rightWeaponDropChance,
                &s.rightShieldDropChance};
    }
    // `count[i]` items on spot i, hung without animation.
    void Equip(std::array<int, kSpots> count) {
        // An earlier statue's items are forgotten here, so held describes the latest call only.
        for (int i = 0; i < kSpots; i++) {
            held[i].clear();
            for (int k = 0; k < count[i]; k++) {
                Item& item = MakeItem(spots[i]->GetTransform().GetPosition());
                spots[i]->AddChildItem(&item, false);
                held[i].push_back(&item);
            }
        }
        RunFor(0.1f);
    }
    std::array<size_t, kSpots> Counts() const {
        std::array<size_t, kSpots> n{};
        for (int i = 0; i < kSpots; i++) n[i] = spots[i]->ChildItems().size();
        return n;
    }
    void Click() {
        // The press is dated half a step ahead so that it falls inside the next step, and the
        // release likewise in the step after. One click therefore takes two steps of game time.
        Script().Press(Now() + Step() / 2, 1, ScreenOf(kStatue));
        StepOnce();
        Script().Release(Now() + Step() / 2, 1);
        StepOnce();
    }

    std::array<HangSpot*, kSpots> spots{};
    std::array<std::vector<Item*>, kSpots> held;
    KnightStatue* statue = nullptr;
};

TEST_F(KnightStatueTest, AtAHundredAKnockEmptiesEverySpotHalfwayAndEveryItemLandsBelowTheStatue) {
    KnightStatue& s = MakeStatue();
    Equip({1, 2, 1, 2, 1});
    Click();
    EXPECT_TRUE(s.IsShaking());
    EXPECT_EQ(s.animator->GetCurrentStateName(0), "shake");
    EXPECT_TRUE(s.shakeEffect->IsPlaying());
    EXPECT_EQ(OneShots("Clank"), 1);

    // The shake lasts about five seconds, so its halfway point is near 2.5 s. The checks at 2.4 s
    // and 2.6 s stand on either side of it.
    RunFor(2.4f);
    EXPECT_EQ(Counts(), (std::array<size_t, kSpots>{1, 2, 1, 2, 1})) << "nothing before the halfway point";
    RunFor(0.2f);
    EXPECT_EQ(Counts(), (std::array<size_t, kSpots>{})) << "every spot let go";
    // The items have left their spots but are still falling, so they get another second before
    // their resting places are read.
    RunFor(1);
    for (int i = 0; i < kSpots; i++)
        for (Item* item : held[i]) {
            EXPECT_EQ(item->GetTransform().GetParent(), &Objects()) << "spot " << i << ": a free item of the area";
            // With half a unit of tolerance an item may rest anywhere from y -149.5 down to the
            // ground. A fall that ignored the statue's scale would start its range at -100 and
            // could end too high.
            EXPECT_LE(item->GetBasePosition().y, -150 + 0.5f) << "spot " << i << ": fallen below the statue's top";
            EXPECT_GE(item->GetBasePosition().y, kGroundY - 0.5f) << "spot " << i << ": not through the ground";
        }
}

// A spot at 0 never drops; the others drop all they hold or nothing; an empty spot drops
// nothing but still takes its draw, so with the same seed the other spots fare as they would if
// it held something it kept.
TEST_F(KnightStatueTest, EachSpotDrawsItsOwnChanceAllOrNothingAlsoWhenEmpty) {
    MakeStatue([](KnightStatue& s) { s.leftWeaponDropChance = 0; });
    Equip({1, 2, 1, 2, 1});
    Click();
    RunFor(2.6f);
    // Only index 1, the left weapon, has chance 0 and keeps its two items. The other four are
    // still at 100.
    EXPECT_EQ(Counts(), (std::array<size_t, kSpots>{0, 2, 0, 0, 0}));

    // At 50 each, over seeds: one spot's items go together, and the helm's draw is taken whether
    // or not it holds anything.
    for (uint64_t seed = 1; seed <= 8; seed++) {
        SCOPED_TRACE(seed);
        std::array<size_t, kSpots> withHelm{}, withoutHelm{};
        // Both runs use the same seed and differ only in whether the helm spot holds an item.
        for (const bool helmEquipped : {true, false}) {
            KnightStatue& s = MakeStatue([](KnightStatue& k) {
                for (float* c : Chances(k)) *c = 50;
            });
            Equip({helmEquipped ? 1 : 0, 2, 2, 2, 2});
            // Seeding comes after the building and equipping, right before the knock, so random
            // numbers used by the setup cannot shift the spots' draws. Knock() is called directly
            // for the same reason: a click would put two steps in between.
            engine::Random::Shared().Seed(seed);
            s.Knock();
            RunFor(2.6f);
            (helmEquipped ? withHelm : withoutHelm) = Counts();
            // Starts at 1 because the helm holds one item or none. A count of 1 on any other spot
            // would mean its two items were drawn for separately.
            for (int i = 1; i < kSpots; i++) EXPECT_TRUE(Counts()[i] == 0 || Counts()[i] == 2) << "spot " << i;
            // The next round builds its statue and spots at the same positions, so this round's
            // are switched off first.
            s.GetSceneObject().SetActive(false);
            for (HangSpot* spot : spots) spot->GetSceneObject().SetActive(false);
        }
        // If an empty helm skipped its draw, the left weapon would get the helm's number and each
        // later spot its predecessor's, and the two runs could part.
        for (int i = 1; i < kSpots; i++) EXPECT_EQ(withHelm[i], withoutHelm[i]) << "spot " << i;
    }
}

TEST_F(KnightStatueTest, ClicksDuringTheShakeAreDroppedAndTheNextAfterItShakesAgain) {
    KnightStatue& s = MakeStatue();
    Click();
    RunFor(1);
    // This click comes about 1 s into the shake and the next about 4 s into it. Both must be lost,
    // not kept for later.
    Click();
    RunFor(3);
    Click();
    EXPECT_EQ(OneShots("Clank"), 1) << "one shake in the first five seconds";
    EXPECT_TRUE(s.IsShaking());
    // 1 + 3 + 1.1 s, plus the steps of the clicks, is just past the five seconds counted from the
    // first click. Had a dropped click restarted the shake, it would still be running.
    RunFor(1.1f);
    EXPECT_FALSE(s.IsShaking());
    Click();
    EXPECT_EQ(OneShots("Clank"), 2);

    // Missing any of its seven references, it never shakes.
    KnightStatue& inert = MakeStatue([](KnightStatue& k) { k.rightShieldHangSpot = nullptr; });
    EXPECT_EQ(inert.MissingReferences(), (std::vector<std::string_view>{"rightShieldHangSpot"}));
    inert.Knock();
    EXPECT_FALSE(inert.IsShaking());
}

// ---- the table and the marble podium ----

class TableTest : public FurnitureTest {
public:
    // The spot is made first because the table needs the reference before it wakes.
    game::Table& MakeTable() {
        spot = &MakeSpotOf<KeepSpot>({1000, -150, 0}, [](KeepSpot& s, Parts&) { s.maxChildItem = 3; });
        SceneObject& o = Furniture("Table", {1000, -150, 0});
        auto& t = o.AddComponent<game::Table>();
        t.keepSpot = spot;
        t.keepingLoopEffect = &Effect(o, "Steam");
        t.keepingLoopSound = {"Hum"};
        t.keepShotEffect = &Effect(o, "Sparkle");
        t.keepShotSound = {"Clink"};
        o.SetActive(true);
        return t;
    }
    KeepSpot* spot = nullptr;
};

TEST_F(TableTest, LoopRunsFromTheFirstItemToTheLastAndOnlyAPlayersPlacingIsMarked) {
    game::Table& t = MakeTable();
    engine::ParticleEffect& loop = *t.keepingLoopEffect.Get();
    engine::AudioSource& source = *t.AudioSource();
    Item& cup = MakeItem({900, -150, 0});
    Item& apple = MakeItem({1100, -150, 0});

    // An item laid without animation starts the loop like any other but counts as put back, not as
    // placed by the player.
    spot->AddChildItem(&cup, false);
    RunFor(0.6f);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(ShotEffects().empty()) << "laid without animation: no mark";
    EXPECT_EQ(OneShots("Clink"), 0);

    spot->AddChildItem(&apple, true);
    RunFor(0.6f);
    EXPECT_EQ(ShotEffects().size(), 1u);
    EXPECT_EQ(OneShots("Clink"), 1);
    // Counts starts of the loop sound, so a restart by the second item would show as 2 even though
    // the sound is playing either way.
    EXPECT_EQ(Mixer().Count(engine::AudioRecord::Kind::Play, "Hum"), 1) << "the second item does not restart it";

    spot->RemoveChildItem(&cup, false);
    EXPECT_TRUE(loop.IsPlaying()) << "one still lies there";
    EXPECT_TRUE(source.IsPlaying());
    // No step runs between the removal and the checks: the loop must stop within the call that
    // takes the last item away.
    spot->RemoveChildItem(&apple, false);
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(TableTest, APodiumMarksAMarbleLaidOnAnyStandWhereTheMarbleLies) {
    std::vector<engine::Ref<KeepSpot>> stands;
    for (float x : {800.0f, 1000.0f, 1200.0f})
        stands.emplace_back(&MakeSpotOf<KeepSpot>({x, -150, 0}, [](KeepSpot& s, Parts& p) {
            // This layout lets a marble lie away from the stand's centre, which the final distance
            // check depends on.
            s.layoutMode = game::SpotLayoutMode::Space;
            s.layoutSpace = p.space;
        }));
    SceneObject& o = Furniture("Podium", {1000, -150, 0});
    auto& podium = o.AddComponent<game::MarblePodium>();
    podium.keepSpots = stands;
    // A null entry among three real stands, to show that the podium skips it.
    podium.keepSpots.emplace_back(nullptr);
    podium.putMarbleShotEffect = &Effect(o, "Glow");
    podium.putMarbleShotSound = {"Ting"};
    o.SetActive(true);
    ASSERT_TRUE(podium.IsReady()) << "an empty entry does not keep it from working";

    Item& restored = MakeItem({800, -150, 0});
    stands[0]->AddChildItem(&restored, false);
    RunFor(0.6f);
    EXPECT_TRUE(ShotEffects().empty()) << "put back without animation";

    // Dropped 40 to the right of the third stand's centre at 1200, so an effect at the marble can
    // be told from one at the stand.
    Item& marble = MakeItem({1240, -150, 0});
    stands[2]->AddChildItem(&marble, true);
    RunFor(0.6f);
    const std::vector<engine::ParticleEffect*> shots = ShotEffects();
    // Asserted, not just expected, because shots[0] is read next.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(OneShots("Ting"), 1);
    const Vector3 at = shots[0]->GetTransform().GetPosition();
    const Vector3 lies = marble.GetTransform().GetPosition();
    EXPECT_NEAR(at.x, lies.x, 0.5f);
    EXPECT_NEAR(at.y, lies.y, 0.5f);
    EXPECT_GT(std::abs(at.x - stands[2]->GetChildParent()->GetPosition().x), 20) << "at the marble, not the stand";

    // Here the list has no entries at all, unlike the null entry above, and that does keep the
    // podium from working. The effect and sound are unset too but not reported, so they are
    // optional.
    game::MarblePodium& bare = Furniture("Bare", {0, 0, 0}).AddComponent<game::MarblePodium>();
    bare.GetSceneObject().SetActive(true);
    EXPECT_FALSE(bare.IsReady());
    EXPECT_EQ(bare.MissingReferences(), (std::vector<std::string_view>{"keepSpots"}));
}

}  // namespace

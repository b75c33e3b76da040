// The sticker spot: shown while its sticker is not yet found; a press records the find (flag,
// book notification, effect and sound) and hides the spot for good; a sticker found elsewhere
// meanwhile only hides it, and one the sticker book does not hold never shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameEvent.h"
#include "app/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleEffect.h"
#include "environment/StickerSpot.h"
#include "game-data/GameData.h"
#include "tests/environment/TapSpotParts.h"
#include "ui/DiscoveriesDialog.h"
#include "tests/spots/SpotFixture.h"

using engine::SceneObject;
using engine::Vector3;
using game::StickerSpot;
using State = game::StickerSpot::StickerSpotState;

namespace {

constexpr Vector3 kAt{1000, -100, 0};
constexpr int kStickerId = 2;

// The third sticker of the mysterious land, as content names it.
game::StickerData Sticker() {
    game::StickerData d;
    d.stickerCollection = game::StickerCollectionId::MysteriousLand;
    d.stickerId = kStickerId;
    return d;
}

struct BookNotices : engine::Behaviour {
    int heard = 0;
    void OnNotice() { heard++; }
    std::string_view TypeName() const override { return "BookNotices"; }
};

class StickerSpotTest : public spottest::SpotTest {
public:
    void SetUp() override {
        SpotTest::SetUp();
        engine::AudioClip::Register("Found", 0.2f);
        notices = &Child("Notices", *root).AddComponent<BookNotices>();
        game::GameManager::StartListening(game::GameEvent::UpdateBookNotification, notices,
                                          &BookNotices::OnNotice);
        ASSERT_NE(Record(), nullptr);
        Record()->IsDiscovered = false;
    }
    static game::GameData::StickerData* Record() {
        return game::GameData::FindSticker(Sticker().stickerCollection, kStickerId, "test");
    }

    StickerSpot& Make(const std::function<void(StickerSpot&)>& prepare = {}) {
        SceneObject& o = SceneObject::Create("StickerSpot_Test", &Objects());
        o.SetActive(false);
        o.GetTransform().SetPosition(kAt);
        StickerSpot& s = o.AddComponent<StickerSpot>();
        s.uiItem = &envtest::TapArea(o);
        s.stickerObject = &Child("Sticker", o);
        s.collectEffect = &envtest::Sparkle(o);
        s.collectShotSound = {"Found"};
        s.stickerData = Sticker();
        if (prepare) prepare(s);
        o.SetActive(true);
        return s;
    }
    // A finger coming down on the spot, and staying there: the press alone claims.
    void Press() {
        Script().Press(Now() + Step() / 2, 1, ScreenOf(kAt));
        StepOnce(2);
    }
    static bool Shown(const StickerSpot& s) {
        return s.stickerObject->ActiveSelf() && s.uiItem->GetSceneObject().ActiveSelf() &&
               s.uiItem->IsEnabled();
    }
    int Heard() { return Mixer().Count(engine::AudioRecord::Kind::OneShot, "Found"); }

    BookNotices* notices = nullptr;
};

TEST_F(StickerSpotTest, APressRecordsTheFindAndTheSpotNeverShowsAgain) {
    StickerSpot& s = Make();
    ASSERT_TRUE(s.IsReady());
    EXPECT_EQ(s.State(), State::Spawn);
    EXPECT_TRUE(Shown(s));

    Press();
    EXPECT_TRUE(Record()->IsDiscovered);
    EXPECT_EQ(notices->heard, 1);
    EXPECT_EQ(Heard(), 1);
    EXPECT_TRUE(s.collectEffect->IsPlaying());
    EXPECT_EQ(s.State(), State::Idle);
    EXPECT_FALSE(Shown(s));

    // Enabled again (as after a reload), it follows the saved record.
    s.GetSceneObject().SetActive(false);
    s.GetSceneObject().SetActive(true);
    EXPECT_EQ(s.State(), State::Idle);
    s.ClaimSticker();
    EXPECT_EQ(notices->heard, 1);
    RunFor(1.5f);
}

TEST_F(StickerSpotTest, AStickerFoundElsewhereMeanwhileOnlyHidesTheSpot) {
    StickerSpot& s = Make();
    ASSERT_TRUE(Shown(s));
    Record()->IsDiscovered = true;
    Press();
    EXPECT_EQ(Heard(), 0);
    EXPECT_FALSE(s.collectEffect->IsPlaying());
    EXPECT_EQ(notices->heard, 0);
    EXPECT_EQ(s.State(), State::Idle);
    EXPECT_FALSE(Shown(s));
}

struct AnnounceCase {
    std::string name;
    bool spotDestroyed;
    friend void PrintTo(const AnnounceCase& c, std::ostream* os) { *os << c.name; }
};

class StickerSpotAnnounce : public StickerSpotTest, public testing::WithParamInterface<AnnounceCase> {};

// A second after the find the discoveries dialog opens, unless the spot is gone by then: the
// delayed opening outlives the spot and holds it only weakly.
TEST_P(StickerSpotAnnounce, TheDialogOpensASecondAfterTheFindOnlyWhileTheSpotStillExists) {
    SceneObject& o = SceneObject::Create("Discoveries", &root->GetTransform());
    auto& dialog = o.AddComponent<game::DiscoveriesDialog>();
    dialog.Hide(false);
    gm->screens.play.discoveriesDialog = &dialog;
    StickerSpot& s = Make();
    Press();
    RunFor(0.8f);
    EXPECT_FALSE(dialog.IsDisplaying());
    if (GetParam().spotDestroyed) engine::Destroy(s.GetSceneObject());
    RunFor(0.4f);
    EXPECT_EQ(dialog.IsDisplaying(), !GetParam().spotDestroyed);
}

INSTANTIATE_TEST_SUITE_P(StickerSpot, StickerSpotAnnounce,
                         testing::Values(AnnounceCase{"SpotStays", false}, AnnounceCase{"SpotGone", true}),
                         spottest::ByName());

struct StartCase {
    std::string name;
    bool foundBefore;
    int stickerId;
    bool shown;
    int logLines;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StickerSpotStart : public StickerSpotTest, public testing::WithParamInterface<StartCase> {};

// What the spot shows when it is enabled: its sticker while not found; nothing once found, or
// when the sticker book holds no such sticker (said in one line naming the spot).
TEST_P(StickerSpotStart, ShowsItsStickerOnlyWhileTheBookHasItUnfound) {
    const StartCase& c = GetParam();
    Record()->IsDiscovered = c.foundBefore;
    StickerSpot& s = Make([&c](StickerSpot& spot) { spot.stickerData.stickerId = c.stickerId; });
    EXPECT_EQ(Shown(s), c.shown);
    EXPECT_EQ(log.Count("StickerSpot : \"StickerSpot_Test\" stickerData"), c.logLines);
    Press();
    EXPECT_EQ(notices->heard, c.shown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(StickerSpot, StickerSpotStart,
                         testing::Values(StartCase{"NotFoundYet", false, kStickerId, true, 0},
                                         StartCase{"FoundBefore", true, kStickerId, false, 0},
                                         StartCase{"NoSuchSticker", false, 99, false, 1}),
                         spottest::ByName());

}  // namespace

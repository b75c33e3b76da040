/*
 * Builds each small popup, and a BasicSprite, in code and checks what it shows once opened and
 * what a tap or a close does to it. PopupNamed makes the popup on an inactive object and lets the
 * test fill its fields through a callback; the test then opens it with SetActivate and reads its
 * texts, pictures or scroll area. The rate popup also passes through the fixture's gate: a tap
 * opens the gate, and a yes from it leads on to the link opener, whose count is compared before
 * and after.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/ScrollableArea.h"
#include "ui/SmallPopups.h"

using engine::SceneObject;

namespace {

class SmallPopupTest : public uiscene::UiSceneTest {
public:
    // Runs configure while the object is still inactive, so children and fields are in place
    // before the first opening. The popup comes back closed and the caller opens it.
    template <class P, class F>
    P& PopupNamed(const std::string& name, F&& configure) {
        SceneObject& o = Child(name.c_str(), *root);
        o.SetActive(false);
        P& p = o.AddComponent<P>();
        configure(p);
        return p;
    }
    // The cast to a reference throws if the links service is of another class, so the test fails
    // at once. Compare the result with an earlier reading and not with a fixed number.
    size_t OpenedCount() {
        return dynamic_cast<engine::LinkOpener&>(engine::Services::Links()).Opened().size();
    }
};

TEST_F(SmallPopupTest, LoadPopupShowsOnePictureEachOpeningAndNoneWhenClosed) {
    std::vector<SceneObject*> pictures;
    auto& load = PopupNamed<game::LoadPopup>("Load", [&](game::LoadPopup& p) {
        for (const char* n : {"Castle", "Garden", "Tower"}) {
            pictures.push_back(&Child(n, p.GetSceneObject()));
            p.loadingObjects.emplace_back(pictures.back());
        }
    });
    std::set<SceneObject*> seen;
    // Thirty openings leave room for each picture to turn up. If the pick were random with even
    // odds, the chance of missing one of the three would be about 3 * (2/3)^30, or 0.000016.
    for (int opening = 0; opening < 30; opening++) {
        load.SetActivate(true);
        int shown = 0;
        for (SceneObject* pic : pictures)
            if (pic->ActiveSelf()) {
                shown++;
                seen.insert(pic);
            }
        EXPECT_EQ(shown, 1);
        load.SetActivate(false);
        for (SceneObject* pic : pictures) EXPECT_FALSE(pic->ActiveSelf());
    }
    EXPECT_EQ(seen.size(), 3u);  // each of them, over the openings
}

TEST_F(SmallPopupTest, InfoShowsBothVersionsAndMapFitsTheView) {
    // Changes a copy and sets it back whole, so the other application details stay as they were.
    // This comes before the popup is made, so its text can only carry 2.3.4.
    engine::ApplicationInfo info = engine::Services::AppInfo();
    info.version = "2.3.4";
    engine::Services::SetAppInfo(info);
    auto& infoPopup = PopupNamed<game::InfoPopup>(
        "Info", [&](game::InfoPopup& p) { p.versionText = &Text("Version", p.GetSceneObject()); });
    infoPopup.SetActivate(true);
    EXPECT_EQ(infoPopup.versionText->GetText(), "Game version : 2.3.4  |  Data version : 1.0");

    auto& map = PopupNamed<game::MapPopup>("Map", [&](game::MapPopup& p) {
        p.mapScrollArea = &Child("Scroll", p.GetSceneObject()).AddComponent<engine::ScrollableArea>();
    });
    map.SetActivate(true);
    EXPECT_EQ(map.mapScrollArea->GetVisibleAreaLength(), camera->ScreenExtents().width);
}

TEST_F(SmallPopupTest, RateUsOpensTheStorePageOnlyPastTheGateAndThenCloses) {
    auto& rate = PopupNamed<game::RateUsPopup>("RateUs", [&](game::RateUsPopup& p) {
        p.rateUiItem = &Touchable("Rate", &p.GetSceneObject(), {0, 100, 0});
        p.titleText = &Text("Title", p.GetSceneObject());
        p.parentalGate = true;
    });
    rate.SetActivate(true);
    EXPECT_EQ(rate.titleText->GetText(), "Enjoying " + engine::Services::AppInfo().productName + " ?");
    const size_t before = OpenedCount();
    Tap(*rate.rateUiItem);
    EXPECT_TRUE(gate->IsActivate());
    // Closing the gate without a yes leaves the rate popup open and opens no link, so the player
    // can tap again.
    gate->HandleCloseClick();
    EXPECT_TRUE(rate.IsActivate());
    EXPECT_EQ(OpenedCount(), before);

    eng.Advance(1.0f);
    Tap(*rate.rateUiItem);
    // The answer has to come before the gate closes, because closing drops the listeners and the
    // yes would reach nobody.
    gate->RaiseOnComplete(true);
    gate->SetActivate(false);
    EXPECT_EQ(OpenedCount(), before + 1);
    EXPECT_FALSE(rate.IsActivate());
    EXPECT_FALSE(game::GameData::Player.RateGame);  // the play screen marks it when it asks
}

TEST_F(SmallPopupTest, BasicSpriteShowsTheAtlassSpriteAndKeepsItsOwnWithoutAnAtlas) {
    engine::SpriteLibrary::RegisterCollection("boxes", {{"box_open", {10, 10}}, {"box_shut", {10, 10}}});
    auto& sprite = Make<game::BasicSprite>("Box", [&](game::BasicSprite& b) {
        b.spriteRenderer = &b.GetSceneObject().AddComponent<engine::SpriteRenderer>();
        // Gives the renderer a sprite of its own, so that a SetSprite call without an atlas can be
        // seen to leave it alone.
        b.spriteRenderer->SetSprite("box_shut");
    });
    sprite.SetSprite("box_open");
    EXPECT_EQ(sprite.spriteRenderer->GetSprite(), "box_shut");  // no atlas
    sprite.atlas = {"boxes"};
    sprite.SetSprite("box_open");
    EXPECT_EQ(sprite.spriteRenderer->GetSprite(), "box_open");
    // A name the atlas lacks is treated differently from a missing atlas: the renderer changes to
    // "blank" and the log names the sprite.
    sprite.SetSprite("box_lost");
    EXPECT_EQ(sprite.spriteRenderer->GetSprite(), "blank");
    EXPECT_TRUE(log.Contains("no sprite \"box_lost\""));
}

}  // namespace

// The musical instrument: a click strums it, a human in the world holding it plays its tune in
// place of its own loop, and either may stir the characters around it, each by its own chance;
// a human only by an instrument another human holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "characters/human/HumanDressFixture.h"
#include "world/RecordingDock.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Random.h"
#include "items/Item_MusicInstrument.h"
#include "spots/KeepSpot.h"

namespace {

using game::Animal;
using game::Emotion;
using game::Human;
using game::Item_MusicInstrument;

class MusicInstrumentTest : public humantest::HumanDressTest {
public:
    game::RecordingDock* dock = nullptr;
    // The layers the instrument searches, and its animator.
    void PrepareContent() override {
        const std::filesystem::path sample(GAME_CONTENT_DIR), into(engine::Assets::ContentRoot());
        std::filesystem::create_directories(into / "controllers");
        for (const char* file : {"settings.json", "controllers/ItemInstrument.json"})
            std::filesystem::copy_file(sample / file, into / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void Build() override {
        HumanDressTest::Build();
        dock = &AddDock();
    }

    // A guitar on the ground at x 1000, with its own loop sound, two strums and a tune; it stirs
    // anger (easy to tell from anything else a face shows) by `chance` percent.
    Item_MusicInstrument& MakeGuitar(float chance = 100) {
        return MakeItem<Item_MusicInstrument>("Guitar", [chance](Item_MusicInstrument& g) {
            g.GetTransform().SetPosition({1000, -150, 0});
            g.allowKeep = true;
            g.anim->SetController("ItemInstrument");
            g.loopSounds[0] = engine::AssetName{"sound_squeak"};
            g.clickSettings.clickAnimationState = "strum";
            g.clickSettings.clickShotSounds = {engine::AssetName{"sound_guitar_strum_1"},
                                               engine::AssetName{"sound_guitar_strum_2"}};
            g.clickSettings.triggerEmotion = true;
            g.playMusicSettings.playingMusicAnimationState = "playing";
            g.playMusicSettings.playingMusicLoopSounds = {engine::AssetName{"music_guitar"}};
            g.playMusicSettings.triggerEmotion = true;
            g.emotion = Emotion::Anger;
            g.triggerEmotionChance = chance;
        });
    }
    Animal& MakeKitten(float x) { return MakeAnimal({.position = {x, -150, 0}, .gravityScale = 0}); }
    Human& MakeHumanAt(float x) {
        Human& h = MakeHuman();
        h.GetTransform().SetPosition({x, -120, 0});
        return h;
    }
    static std::string Clip(Item_MusicInstrument& g) {
        const engine::AudioSource* s = g.AudioSource();
        return s && s->IsPlaying() ? s->GetClip() : std::string();
    }
    static bool Angry(Human& h) { return h.faceAnim->GetCurrentStateName(0) == "anger"; }
    static bool Angry(Animal& a) { return a.faceAnim->GetCurrentStateName(0) == "anger"; }
};

// Where the guitar is decides whether it plays: in the hand of a human in the world it loops its
// tune (its own loop sound stopped); on the floor, in a keep spot, or in the hand of a human in
// the dock it is silent but for its own loop.
TEST_F(MusicInstrumentTest, ItPlaysOnlyInTheHandOfAHumanInTheWorld) {
    enum class Where { Floor, Hand, Spot, DockedHand };
    struct Case {
        const char* what;
        Where where;
        bool plays;
    };
    const Case cases[] = {{"on the floor", Where::Floor, false},
                          {"in a human's hand", Where::Hand, true},
                          {"in a keep spot", Where::Spot, false},
                          {"in the hand of a human in the dock", Where::DockedHand, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human& h = MakeHumanAt(1200);
        Item_MusicInstrument& g = MakeGuitar();
        game::KeepSpot& spot = MakeSpot<game::KeepSpot>({800, -150, 0});
        StepOnce(3);
        EXPECT_EQ(Clip(g), "sound_squeak") << "its own loop";
        switch (c.where) {
            case Where::Floor:
                break;
            case Where::Hand:
                h.AddItemToLeftHand(&g, false);
                break;
            case Where::Spot:
                spot.AddChildItem(&g, false);
                break;
            case Where::DockedHand:
                h.AddItemToLeftHand(&g, false);
                // As the dock does with a human it takes in; then the menu shows the dock.
                dock->AddHumanAtIndex(&h, 0, true, false);
                h.CollectMode();
                dock->dockObject->SetActive(true);
                break;
        }
        StepOnce(3);
        EXPECT_EQ(g.IsPlayingMusic(), c.plays);
        if (c.plays) {
            EXPECT_EQ(Clip(g), "music_guitar");
            EXPECT_TRUE(g.AudioSource()->GetLoop());
            EXPECT_EQ(g.anim->GetCurrentStateName(0), "playing");
        } else {
            EXPECT_NE(Clip(g), "music_guitar");
        }
        engine::Destroy(h.GetSceneObject());
        engine::Destroy(g.GetSceneObject());
        engine::Destroy(spot.GetSceneObject());
        StepOnce();
    }
}

// Taken out of the hand, the guitar stops its tune, goes back to "idle" and brings back its own
// loop sound.
TEST_F(MusicInstrumentTest, TakenFromTheHandItStopsAndItsOwnLoopComesBack) {
    Human& h = MakeHumanAt(1200);
    Item_MusicInstrument& g = MakeGuitar();
    StepOnce(3);
    h.AddItemToLeftHand(&g, false);
    StepOnce();
    ASSERT_TRUE(g.IsPlayingMusic());
    g.ApplyStateVisuals(false);
    EXPECT_EQ(Clip(g), "music_guitar") << "the state's look leaves the tune alone";
    h.RemoveItemFromLeftHand(false);
    StepOnce();
    EXPECT_FALSE(g.IsPlayingMusic());
    EXPECT_EQ(g.anim->GetCurrentStateName(0), "idle");
    EXPECT_EQ(Clip(g), "sound_squeak");
}

// Two seconds after the tune starts, every other human and every animal within the radius shows
// the emotion (chance 100); the holder never does, nor anyone out of reach or out of depth. A
// click on the guitar lying on the floor stirs the animals around it but no human.
TEST_F(MusicInstrumentTest, TheTuneStirsTheOthersInReachAndAClickOnTheFloorOnlyTheAnimals) {
    Human& holder = MakeHumanAt(1200);
    Human& near = MakeHumanAt(1100);
    Human& far = MakeHumanAt(1600);
    Animal& kitten = MakeKitten(1250);
    Animal& deep = MakeKitten(1150);
    Item_MusicInstrument& g = MakeGuitar();
    StepOnce(3);
    deep.GetTransform().SetPosition({1150, -150, 400});
    holder.AddItemToLeftHand(&g, false);
    StepOnce();
    ASSERT_TRUE(g.IsPlayingMusic());
    RunFor(1.9f);
    EXPECT_FALSE(Angry(near)) << "not before two seconds";
    RunFor(0.2f);
    EXPECT_TRUE(Angry(near));
    EXPECT_TRUE(Angry(kitten));
    EXPECT_FALSE(Angry(holder)) << "the holder plays, it is not stirred";
    EXPECT_FALSE(Angry(far)) << "out of reach";
    EXPECT_FALSE(Angry(deep)) << "out of depth";
    RunFor(3.0f);

    // On the floor: a click strums it with one of its strums; the kitten may be stirred, the
    // humans are not.
    holder.RemoveItemFromLeftHand(false);
    StepOnce();
    near.faceAnim->Play("idle");
    kitten.faceAnim->Play("idle");
    g.GetTransform().SetPosition({1200, -150, 0});
    StepOnce();
    g.OnItemClick();
    EXPECT_EQ(g.anim->GetCurrentStateName(0), "strum");
    const std::string strum = g.GetClickSound().name;
    EXPECT_TRUE(strum == "sound_guitar_strum_1" || strum == "sound_guitar_strum_2") << strum;
    EXPECT_TRUE(Angry(kitten));
    EXPECT_FALSE(Angry(near)) << "nobody holds the guitar";
}

// Each character draws its own chance: with 50 % over a few seeds the two kittens do not always
// agree; with 0 % nobody is stirred.
TEST_F(MusicInstrumentTest, EachCharacterDrawsItsOwnChance) {
    Animal& a = MakeKitten(950);
    Animal& b = MakeKitten(1050);
    Item_MusicInstrument& g = MakeGuitar(50);
    StepOnce(3);
    int differ = 0;
    for (uint64_t seed = 1; seed <= 12; seed++) {
        a.faceAnim->Play("idle");
        b.faceAnim->Play("idle");
        engine::Random::Shared().Seed(seed);
        g.TriggerDisplayEmotion();
        if (Angry(a) != Angry(b)) differ++;
    }
    EXPECT_GT(differ, 0);
    g.triggerEmotionChance = 0;
    a.faceAnim->Play("idle");
    g.TriggerDisplayEmotion();
    EXPECT_FALSE(Angry(a));
}

// With no strums of its own the click sound is the item's own click sound (its global one when
// it uses the global settings).
TEST_F(MusicInstrumentTest, WithoutStrumsTheClickSoundIsTheItemsOwn) {
    Item_MusicInstrument& g = MakeGuitar();
    StepOnce(2);
    g.clickSettings.clickShotSounds.clear();
    g.objectShotSounds.useGlobalSettings = false;
    g.objectShotSounds.click = engine::AssetName{"sound_tap"};
    EXPECT_EQ(g.GetClickSound().name, "sound_tap");
}

}  // namespace

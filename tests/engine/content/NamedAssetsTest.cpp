/*
 * Checks that animators and audio sources find controllers and clips by name, whether read from
 * content files or registered in code, and that faulty files are reported once without stopping
 * the rest. Most tests write a temporary content root, point Assets at it and only then ask for a
 * name, since that lookup is what they observe. Animators are judged by their current state,
 * sources by the records of a mixer that notes what it is told to play. Three tables of faults
 * drive the parameterised tests, and each case compares the log with the file and JSON path it
 * expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRead.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/content/ContentFixtures.h"

using namespace contenttest;
using engine::Animator;
using engine::AnimatorController;
using engine::Assets;
using engine::AudioClip;
using engine::AudioRecord;
using engine::AudioSource;
using engine::Engine;
using engine::LogCapture;
using engine::SceneObject;

namespace {

class NamedAssetsTest : public ContentTest {
protected:
    // Must stay declared before `mixer`, whose initialiser uses it; members are built in the order
    // of declaration. Both exist before SetUp runs.
    Engine eng;
    engine::RecordingMixer& mixer = *eng.AddModule<engine::AudioModule>().Recording();

    Animator& AnimatorOn(const char* objectName, const char* controller) {
        auto& a = SceneObject::Create(objectName).AddComponent<Animator>();
        a.SetController(controller);
        return a;
    }
    // A source on a new object that plays its clip as it wakes.
    AudioSource& SourceOf(const char* clip) {
        SceneObject& o = SceneObject::Create("Radio");
        // Kept inactive until the clip is set: on an active object the source would wake inside
        // AddComponent, with no clip to play.
        o.SetActive(false);
        auto& s = o.AddComponent<AudioSource>();
        s.SetClip(clip);
        o.SetActive(true);
        return s;
    }
};

// ---- animator controllers ----

TEST_F(NamedAssetsTest, AnimatorBindsAControllerReadFromItsFileByName) {
    LogCapture log;
    Animator& a = AnimatorOn("Walker", "Walker");

    ASSERT_NE(a.GetController(), nullptr);
    EXPECT_EQ(a.GetController()->name, "Walker");
    EXPECT_EQ(a.GetCurrentStateName(0), "idle");
    // Setting the parameter alone is not expected to change the state; the transition is taken in
    // the frame that follows.
    a.SetBool("isWalking", true);
    eng.RunFrames(1);
    EXPECT_EQ(a.GetCurrentStateName(0), "step");
    eng.Advance(0.6f);  // "step" lasts 0.5 s and moves on by itself
    EXPECT_EQ(a.GetCurrentStateName(0), "walk");
    // Every later lookup shares the controller read once.
    EXPECT_EQ(AnimatorController::Find("Walker").get(), a.GetController());
    // The text after << is evaluated only when the check fails, so Lines()[0] is never read from
    // an empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

TEST_F(NamedAssetsTest, ARegisteredControllerComesBeforeTheFile) {
    TempContent content;
    // The file and the code give their only state different names, so the current state's name
    // tells which of the two was used.
    content.Write("controllers/RegisteredHand.json", R"({"layers": [{"states": [{"name": "fromFile"}]}]})");
    Assets::SetContentRoot(content.Root());
    AnimatorController c;
    c.layers.push_back({"Base", "", {{"fromCode", 1, 1, true, ""}}, {}});
    // Nothing here takes the registration back, so the name must stay distinct from controllers
    // that other tests read from files.
    AnimatorController::Register("RegisteredHand", c);

    EXPECT_EQ(AnimatorOn("Hand", "RegisteredHand").GetCurrentStateName(0), "fromCode");
}

// A faulty file and what its one report says.
struct BadFileCase {
    const char* what;
    const char* text;     // the file's text; null: no file
    const char* message;  // expected after "<file>: "
};

// Messages are beginnings, not whole lines: "malformed JSON: " stops where the parser's own
// wording starts. Indices in the paths count from zero, so "/layers/0/states/1" is the second
// state, "tap".
const BadFileCase kBadControllers[] = {
    {"missing file", nullptr, "file not found"},
    {"malformed JSON", R"({"layers": [)", "malformed JSON: "},
    {"unknown field", R"({"layers": [{"states": [{"name": "idle"}, {"name": "tap", "lenght": 1}]}]})",
     "/layers/0/states/1/lenght: unknown field"},
    {"wrong type", R"({"layers": [{"states": [{"name": "idle", "loop": "yes"}]}]})",
     "/layers/0/states/0/loop: expected true or false"},
    {"unknown enum name", R"({"parameters": [{"name": "go", "type": "Boolean"}]})",
     "/parameters/0/type: unknown AnimatorParameterType value \"Boolean\""},
    {"another controller's name", R"({"name": "Foot", "layers": []})",
     "/name: the file holds the controller \"Foot\", not \"Hand\""},
};

class BadControllerTest : public NamedAssetsTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadControllerTest, IsNamedOnceWithItsFileAndPathAndTheAnimatorGoesOnWithoutIt) {
    TempContent content;
    // A null text writes no file at all, which makes the "missing file" case.
    if (GetParam().text) content.Write("controllers/Hand.json", GetParam().text);
    content.Write("controllers/Foot.json",
                  R"({"layers": [{"states": [{"name": "rest"}, {"name": "kick"}]}]})");
    Assets::SetContentRoot(content.Root());
    LogCapture log;
    // The count is not reset between tests, so only its growth is compared.
    const int errorsBefore = engine::ContentErrors::Count();

    Animator& first = AnimatorOn("First", "Hand");
    // Asks for the same faulty name again. The later checks still expect one report and one error,
    // so a failed lookup must be remembered rather than repeated for each animator or frame.
    Animator& second = AnimatorOn("Second", "Hand");
    eng.RunFrames(3);

    // As without a controller: it records what it is told.
    EXPECT_EQ(first.GetController(), nullptr);
    first.Play("tap");
    first.SetBool("isAnything", true);
    EXPECT_EQ(first.GetCurrentStateName(0), "tap");
    EXPECT_TRUE(first.GetBool("isAnything"));
    EXPECT_EQ(second.GetController(), nullptr);
    EXPECT_EQ(log.Count(content.Root() + "/controllers/Hand.json: " + GetParam().message), 1);
    EXPECT_EQ(engine::ContentErrors::Count(), errorsBefore + 1);

    // The rest of the content still works.
    Animator& foot = AnimatorOn("Foot", "Foot");
    ASSERT_NE(foot.GetController(), nullptr);
    // "kick" is the second state and not the one the animator starts in, so reaching it shows that
    // the controller from the good file is really in use.
    foot.Play("kick");
    EXPECT_EQ(foot.GetCurrentStateName(0), "kick");
    EXPECT_EQ(engine::ContentErrors::Count(), errorsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadControllerTest, testing::ValuesIn(kBadControllers), CaseName());

// In contrast to the faults above, which cost the whole controller, these are repaired or dropped
// one by one and the controller still binds.
TEST_F(NamedAssetsTest, StatesThatCannotWorkAreNamedByTheirPlaceInTheFileAndTheRestIsUsed) {
    TempContent content;
    content.Write("controllers/Hand.json", R"({
        "parameters": [{"name": "go"}, {"name": "go"}],
        "layers": [{
            "defaultState": "sleep",
            "states": [{"name": "idle"}, {"name": "idle"}, {"name": "fall", "length": 0, "nextState": "nowhere"}],
            "transitions": [{"to": "missing"},
                            {"from": "idle", "to": "fall", "conditions": [{"parameter": "go"}]}]}]})");
    Assets::SetContentRoot(content.Root());
    LogCapture log;

    Animator& a = AnimatorOn("Hand", "Hand");

    const std::string file = content.Root() + "/controllers/Hand.json: ";
    for (const char* message : {
             "/parameters/1/name: empty or duplicate parameter \"go\"; dropped",
             "/layers/0/states/1/name: empty or duplicate state \"idle\"; dropped",
             // Still where the file has it, though a state before it was dropped.
             "/layers/0/states/2/length: must be positive; 1 used",
             "/layers/0/states/2/nextState: no state \"nowhere\"; the state holds instead",
             "/layers/0/defaultState: no state \"sleep\"; the first state is used",
             "/layers/0/transitions/0: to: no state \"missing\"; dropped",
         })
        EXPECT_EQ(log.Count(file + message), 1) << message;
    EXPECT_EQ(log.Lines().size(), 6u);  // nothing more, neither now nor when it is registered

    ASSERT_NE(a.GetController(), nullptr);
    // The default "sleep" does not exist, so the first state takes over.
    EXPECT_EQ(a.GetCurrentStateName(0), "idle");
    // Works because the first "go" survives its duplicate, and the second transition, from "idle"
    // to "fall", survives the one dropped before it.
    a.SetBool("go", true);
    eng.RunFrames(1);
    EXPECT_EQ(a.GetCurrentStateName(0), "fall");
}

// ---- audio clips ----

TEST_F(NamedAssetsTest, AudioSourcePlaysAClipListedInTheClipFile) {
    LogCapture log;
    AudioSource& source = SourceOf("theme");

    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(mixer.Count(AudioRecord::Kind::Play, "theme"), 1);
    // 2.6 s is just past the clip's end, so a source that looped would still be playing here.
    eng.Advance(2.6f);  // "theme" lasts 2.5 s
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot("pop");
    EXPECT_EQ(mixer.Count(AudioRecord::Kind::OneShot, "pop"), 1);
    // Checked before "unlisted" is looked up below, so the test says nothing about whether that
    // lookup logs a line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    ASSERT_NE(AudioClip::Find("pop"), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::Find("pop")->length, 0.25f);
    EXPECT_EQ(AudioClip::Find("unlisted"), nullptr);
    // The names come in the order of the clip file.
    EXPECT_EQ(Assets::ClipNames(), (std::vector<std::string>{"theme", "pop"}));
}

TEST_F(NamedAssetsTest, ClipsFollowTheContentRootAndRegisteredClipsComeFirst) {
    // This lookup reads the list of the fixture root first, so the checks further down prove that
    // changing the root discards it: "theme" goes from 2.5 to 4 and "pop" disappears.
    ASSERT_NE(AudioClip::Find("theme"), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::Find("theme")->length, 2.5f);

    TempContent content;
    content.Write("clips.json",
                  R"({"clips": [{"name": "theme", "length": 4}, {"name": "test/drum", "length": 3}]})");
    // Registered before the root changes, so it must outlast the change as well as win over the
    // file's length of 3.
    AudioClip::Register("test/drum", 1);
    Assets::SetContentRoot(content.Root());

    ASSERT_NE(AudioClip::Find("theme"), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::Find("theme")->length, 4);
    EXPECT_FLOAT_EQ(AudioClip::Find("test/drum")->length, 1);
    EXPECT_EQ(AudioClip::Find("pop"), nullptr);
}

// One clip list with a faulty entry between good ones for each case.
struct BadClipCase {
    const char* entry;
    const char* message;  // expected after "<file>: /clips/1"
};

// A length left out gets the same message as a negative one, while one of the wrong type gets its
// own. The last entry is no object, so its message has no field name and follows "/clips/1"
// directly.
const BadClipCase kBadClips[] = {
    {R"({"name": "bad", "length": -1})", "/length: a clip needs a length of zero seconds or more"},
    {R"({"name": "bad"})", "/length: a clip needs a length of zero seconds or more"},
    {R"({"name": "bad", "length": "long"})", "/length: expected a number"},
    {R"({"name": "bad", "length": 1, "loop": true})", "/loop: unknown field"},
    {R"({"length": 1})", "/name: a clip needs a name"},
    {R"({"name": "first", "length": 9})", "/name: clip \"first\" is listed twice"},
    {R"("bad")", ": expected an object"},
};

class BadClipTest : public NamedAssetsTest, public testing::WithParamInterface<BadClipCase> {};

TEST_P(BadClipTest, IsNamedOnceAndLeftOutWhileTheRestOfTheListStands) {
    TempContent content;
    // Puts the entry between two good ones, always at index 1. The second case gives {"clips":
    // [{"name": "first", "length": 1}, {"name": "bad"}, {"name": "last", "length": 2}]}.
    content.Write("clips.json", std::string(R"({"clips": [{"name": "first", "length": 1}, )") +
                                    GetParam().entry + R"(, {"name": "last", "length": 2}]})");
    Assets::SetContentRoot(content.Root());
    LogCapture log;

    EXPECT_EQ(AudioClip::Find("bad"), nullptr);
    // Looked up twice on purpose: the log must still hold a single line after both.
    EXPECT_EQ(AudioClip::Find("bad"), nullptr);
    ASSERT_NE(AudioClip::Find("first"), nullptr);
    // Also settles the duplicate case: the later "first" with length 9 is dropped and the earlier
    // length of 1 stays.
    EXPECT_FLOAT_EQ(AudioClip::Find("first")->length, 1);
    ASSERT_NE(AudioClip::Find("last"), nullptr);
    EXPECT_FLOAT_EQ(AudioClip::Find("last")->length, 2);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(content.Root() + "/clips.json: /clips/1" + GetParam().message), 1);
}

// No CaseName here, as BadClipCase has no `what`; GoogleTest numbers the cases instead.
INSTANTIATE_TEST_SUITE_P(Cases, BadClipTest, testing::ValuesIn(kBadClips));

// Faults of the file as a whole rather than of one entry, so the paths stop at the top level or
// are absent.
const BadFileCase kBadClipFiles[] = {
    {"missing", nullptr, "file not found"},
    {"malformed", R"({"clips": [)", "malformed JSON: "},
    {"no list", R"({"clips": {"theme": 2}})", "/clips: expected a list of clips"},
    {"unknown field", R"({"clips": [], "music": []})", "/music: unknown field"},
};

class BadClipFileTest : public NamedAssetsTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadClipFileTest, IsNamedOnceAndSourcesGoOnWithoutTheirClips) {
    TempContent content;
    if (GetParam().text) content.Write("clips.json", GetParam().text);
    Assets::SetContentRoot(content.Root());
    LogCapture log;
    AudioSource& source = SourceOf("theme");
    // The waking source and this one-shot each ask for a clip from the unusable list, yet one
    // report is expected for both and the mixer must be told nothing.
    source.PlayOneShot("pop");
    eng.RunFrames(2);

    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(mixer.Records().empty());
    EXPECT_EQ(log.Count(content.Root() + "/clips.json: " + GetParam().message), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadClipFileTest, testing::ValuesIn(kBadClipFiles), CaseName());

}  // namespace

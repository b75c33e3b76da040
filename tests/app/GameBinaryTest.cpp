#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameBinary.h"
#include "ScreenPicture.h"
#include "ScriptedTouches.h"
#include "TempFolder.h"
#include "engine/core/Math.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/SqlFile.h"

namespace {

using gamebinary::Args;
using gamebinary::GameRun;
using gamebinary::RunGame;
using gamebinary::ScreenPicture;
using gamebinary::Touches;

TEST(GameBinaryTest, FirstRunWritesDefaultsAndASecondRunKeepsWhatWasSaved) {
    shelltest::TempFolder dir;
    dir.newPlayerTutorials = true;  // a first run: no save at all
    const GameRun first = RunGame(dir, Args(dir, "5"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const size_t noData = first.err.find("DATA : No Game Data !!\n");
    const size_t defaults = first.err.find("DATA : Set Default Game Data v1\n");
    ASSERT_NE(noData, std::string::npos) << first.err;
    ASSERT_NE(defaults, std::string::npos) << first.err;
    EXPECT_LT(noData, defaults);
    EXPECT_NE(first.err.find("scene Game, screen Home"), std::string::npos) << first.err;
    ASSERT_TRUE(std::filesystem::exists(dir.File("save.db")));

    // A setting changed between runs, as a previous session of the game would have left it.
    constexpr std::string_view key = "ZUNO_Setting_AudioMusicVolume";
    {
        engine::PreferenceFile save(dir.File("save.db"));
        EXPECT_FLOAT_EQ(save.Plain().GetFloat(key, -1), 0.25f);
        save.Plain().SetFloat(key, 0.42f);
        ASSERT_TRUE(save.FlushAll());
    }

    const GameRun second = RunGame(dir, Args(dir, "3"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("DATA : No Game Data"), std::string::npos) << second.err;
    EXPECT_EQ(second.err.find("DATA : Set Default Game Data"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("scene Game, screen Home"), std::string::npos) << second.err;
    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_FLOAT_EQ(save.Plain().GetFloat(key, -1), 0.42f);
}

// Without --content, from a folder that holds no content, the binary finds the sample content,
// and the sample content starts without a warning: the first run says only that it switches the
// engine's own analytics off, that there was no save and that it wrote the defaults.
TEST(GameBinaryTest, FindsItsContentFromAnyWorkingDirectoryAndStartsWithoutWarnings) {
    shelltest::TempFolder dir;
    const GameRun run =
        RunGame(dir, {"--headless", "--seconds", "3", "--save", dir.File("save.db")}, dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("scene Game, screen Home"), std::string::npos) << run.err;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line == "Disable engine analytics" || line == "DATA : No Game Data !!" ||
                    line == "DATA : Set Default Game Data v1" || line.starts_with("game: "))
            << line;
}

TEST(GameBinaryTest, HelpSaysWhereTheSaveItsKeyAndTheAnalyticsLogGo) {
    shelltest::TempFolder dir;
    const GameRun run = RunGame(dir, {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* text : {"--save", "save.db", "<save>.key", "analytics.jsonl", "--content"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text << " in\n" << run.out;
}

TEST(GameBinaryTest, MissingStartUpSceneIsRefusedWithALogLine) {
    shelltest::TempFolder dir;
    dir.Write("content/settings.json", "{}");
    const GameRun run = RunGame(dir, {"--headless", "--seconds", "1", "--save", dir.File("save.db"),
                                      "--content", dir.File("content")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("no start-up scene \"Startup\""), std::string::npos) << run.err;
}

// The width and height a PNG file's header gives; zeros when it is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(24, '\0');
    in.read(bytes.data(), 24);
    if (!in || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto word = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; i++) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

TEST(GameBinaryTest, AHeadlessRunDrawsItsLastFrameIntoAScreenshotAndStillSaves) {
    shelltest::TempFolder dir;
    std::vector<std::string> args = Args(dir, "2");
    args.insert(args.end(), {"--screenshot", dir.File("last.png")});
    const GameRun run = RunGame(dir, args);
    if (run.err.find("no front end") != std::string::npos) GTEST_SKIP() << "built without the front end";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Pictures: fonts loaded"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Screenshot: wrote " + dir.File("last.png")), std::string::npos) << run.err;
    // The screen of the project settings.
    EXPECT_EQ(PngSize(dir.File("last.png")), (std::pair<uint32_t, uint32_t>{1280, 720}));
    EXPECT_TRUE(std::filesystem::exists(dir.File("save.db")));

    // Without a screenshot nothing is drawn and no font is opened.
    const GameRun plain = RunGame(dir, Args(dir, "2"));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.err.find("Pictures:"), std::string::npos) << plain.err;

    // A screenshot that cannot be written fails the run, after the game has saved.
    args = Args(dir, "1");
    args.insert(args.end(), {"--screenshot", dir.File("no/such/folder/last.png")});
    const GameRun failed = RunGame(dir, args);
    EXPECT_EQ(failed.exitCode, 1) << failed.err;
    EXPECT_NE(failed.err.find("Screenshot: cannot write " + dir.File("no/such/folder/last.png")),
              std::string::npos)
        << failed.err;
}

TEST(GameBinaryTest, ScreenshotsEverySoManySecondsOfGameTime) {
    shelltest::TempFolder dir;
    std::vector<std::string> args = Args(dir, "3.5");
    args.insert(args.end(), {"--screenshot-every", "1", dir.File("shots")});
    const GameRun run = RunGame(dir, args);
    if (run.err.find("no front end") != std::string::npos) GTEST_SKIP() << "built without the front end";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"shot-0001.png", "shot-0002.png", "shot-0003.png"})
        EXPECT_EQ(PngSize(dir.File(std::string("shots/") + name)).first, 1280u) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.File("shots/shot-0004.png")));
    EXPECT_NE(run.err.find("shot-0002.png at 2.00 s"), std::string::npos) << run.err;

    args = Args(dir, "1");
    args.insert(args.end(), {"--screenshot-every", "0", dir.File("shots")});
    EXPECT_EQ(RunGame(dir, args).exitCode, 2);
}

// What the game cannot use it says it cannot use, and it runs on: a save path that is a folder
// is neither renamed nor written, and a drag of two billion steps is refused by its line.
TEST(GameBinaryTest, ASavePathOrAScriptLineItCannotUseIsNamedAndTheGameRunsOn) {
    struct Case {
        const char* name;
        std::vector<std::string> (*args)(const shelltest::TempFolder&);
        const char* line;
    };
    const Case cases[] = {
        {"a folder as the save",
         [](const shelltest::TempFolder& dir) {
             dir.Write("photos/beach.png", "picture");
             return std::vector<std::string>{"--headless", "--seconds",     "2", "--save", dir.File("photos"),
                                             "--content",  GAME_CONTENT_DIR};
         },
         "is a folder, not a save file; nothing is moved or created there and progress is not saved this "
         "run"},
        {"a drag of two billion steps",
         [](const shelltest::TempFolder& dir) {
             dir.Write("touches.txt", "0 drag 0 0 0 1280 720 1 2000000000\n");
             std::vector<std::string> args = Args(dir, "2");
             args.insert(args.end(), {"--script", dir.File("touches.txt")});
             return args;
         },
         "touches.txt line 1: a drag takes at most 10000 steps, not 2000000000; line skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::TempFolder dir;
        const GameRun run = RunGame(dir, c.args(dir));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(c.line), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("scene Game, screen Home"), std::string::npos) << run.err;
    }
    // The folder is as it was: no save or key in it or beside it, nothing renamed (the analytics
    // log goes beside the save path, as always).
    shelltest::TempFolder dir;
    RunGame(dir, cases[0].args(dir));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        names.push_back(std::filesystem::relative(entry.path(), dir.Path()).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "photos", "photos/beach.png", "stderr.txt",
                                               "stdout.txt"}));
}

// A save damaged between runs is named by the line that says what is wrong with it, and the game
// runs on and saves what it could read: entries stored beyond a list's size are gone after the
// next save, a key whose name was damaged is not carried into the recovered save, and a save of a
// schema format the game cannot read is kept aside for a fresh one.
TEST(GameBinaryTest, AHostileSaveIsNamedAndTheGameSavesWhatItCouldRead) {
    shelltest::TempFolder dir;
    const std::string save = dir.File("save.db");
    ASSERT_EQ(RunGame(dir, Args(dir, "3")).exitCode, 0);
    const auto count = [&](const std::string& where) {
        return Query(save, "SELECT count(*) FROM plain WHERE " + where).at(0);
    };

    // A human left in the royal hall by a list size of -1.
    Sql(save,
        "UPDATE plain SET value = -1 WHERE key = 'ZUNO_World_Area_1_HumanCharacterSize';"
        "INSERT INTO plain VALUES ('ZUNO_World_Area_1_HumanCharacter_0_HumanCharacterId', 'int', 2),"
        " ('ZUNO_World_Area_1_HumanCharacter_0_IdleSpotId', 'int', 1)");
    GameRun run = RunGame(dir, Args(dir, "3"));
    EXPECT_NE(run.err.find("\"ZUNO_World_Area_1_HumanCharacterSize\" holds the list size -1; read as 0"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(count("key LIKE 'ZUNO_World_Area_1_HumanCharacter\\_%' ESCAPE '\\'"), "0");
    EXPECT_EQ(Query(save, "SELECT value FROM plain WHERE key = 'ZUNO_World_Area_1_HumanCharacterSize'"),
              std::vector<std::string>{"0"});

    // An animal in the kitchen of a kind the game does not know: named, skipped, kept.
    Sql(save,
        "UPDATE plain SET value = 1 WHERE key = 'ZUNO_World_Area_5_AnimalCharacterSize';"
        "INSERT INTO plain VALUES ('ZUNO_World_Area_5_AnimalCharacter_0_AnimalCharacterId', 'int', 999)");
    run = RunGame(dir, Args(dir, "3"));
    EXPECT_EQ(run.exitCode, 0);
    // However many animal characters the sample content knows.
    const size_t named = run.err.find("Area : Kitchen: a saved animal has id 999, but only ");
    ASSERT_NE(named, std::string::npos) << run.err;
    const std::string line = run.err.substr(named, run.err.find('\n', named) - named);
    EXPECT_TRUE(line.ends_with(" animal characters are known; the record is skipped")) << line;
    EXPECT_EQ(Query(save, "SELECT value FROM plain WHERE key = 'ZUNO_World_Area_5_AnimalCharacter_0_AnimalCharacterId'"),
              std::vector<std::string>{"999"});

    // A key renamed into bytes that are not UTF-8, in a file that has to be recovered.
    Sql(save,
        "UPDATE plain SET key = CAST(X'5A554E4F5F576F726C645F4379636CE9' AS TEXT) WHERE key = 'ZUNO_World_Cycle';"
        "CREATE TRIGGER stop BEFORE UPDATE ON plain BEGIN SELECT RAISE(ABORT, 'no'); END");
    run = RunGame(dir, Args(dir, "3"));
    EXPECT_NE(run.err.find("save file " + save + " is damaged"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 entry whose key the save does not define is left out (plain \"ZUNO_World_Cycl\\xE9\")"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("No Game Data"), std::string::npos) << run.err;
    EXPECT_EQ(count("key NOT LIKE 'ZUNO\\_%' ESCAPE '\\' OR key = CAST(X'5A554E4F5F576F726C645F4379636CE9' AS TEXT)"),
              "0");
    EXPECT_EQ(count("key = 'ZUNO_World_Cycle'"), "1");

    // A header naming schema format 5.
    {
        std::fstream file(save, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(47);
        file.put('\x05');
    }
    run = RunGame(dir, Args(dir, "3"));
    EXPECT_NE(run.err.find("save file " + save + " is damaged (its header names the schema format 5"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("DATA : Set Default Game Data v1"), std::string::npos) << run.err;
    run = RunGame(dir, Args(dir, "3"));
    EXPECT_EQ(run.err.find("damaged"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("No Game Data"), std::string::npos) << run.err;
    size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        kept += entry.path().filename().string().rfind("save.db.corrupt-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(kept, 2u);  // the recovered save and the one of schema format 5
}

// A player's session in the starter area, scripted on a fresh save: the starter human wants the
// apple after her want cooldown and eats it at her mouth, paid in stars; the hated cake angers
// her and the egg brought inside the eat cooldown is refused; the hot pepper burns her and the
// watering can puts her out, paid in hearts; the cup goes onto the plate and follows it; the
// torch boils the egg. A second run keeps where she stands and the money.
TEST(GameBinaryTest, AScriptedSessionFeedsBurnsAndCuresTheStarterHumanAndKeepsItsPay) {
    // The starter area's camera shows world x 521 onward at 0.9375 pixels a unit, y = 0 at the
    // middle of the 720-pixel screen.
    const auto sx = [](float x) { return (x - 521) * 0.9375f; };
    const auto sy = [](float y) { return 360 + y * 0.9375f; };
    std::ostringstream script;
    script << "5 press 0 640 300\n5.1 release 0\n";  // Play
    const auto drag = [&](float t, float x0, float y0, float x1, float y1) {
        script << t << " press 0 " << sx(x0) << ' ' << sy(y0) << '\n';
        for (int i = 1; i <= 10; i++) {
            const float f = static_cast<float>(i) / 10;
            script << t + 0.4f + f << " move 0 " << sx(x0 + (x1 - x0) * f) << ' ' << sy(y0 + (y1 - y0) * f)
                   << '\n';
        }
        script << t + 1.6f << " release 0\n";
    };
    const float mouthX = 708, mouthY = -92;
    drag(16, 980, -170, mouthX, mouthY);     // the apple she asks for
    drag(21, 1470, -170, mouthX, mouthY);    // the cake she hates
    drag(25.5, 1040, -172, mouthX, mouthY);  // the egg, refused while she will not eat
    drag(31.5, 1400, -170, mouthX, mouthY);  // the hot pepper
    drag(37, 1610, -165, 655, -150);         // the watering can's spout on her body
    drag(41, 1530, -175, 1755, -163);        // the cup onto the plate
    drag(44, 1755, -196, 1700, -196);        // the plate, cup and all
    drag(47, 1100, -150, 708, -217);         // the torch's flame on the egg
    shelltest::TempFolder dir;
    dir.Write("session.txt", script.str());
    std::vector<std::string> args = Args(dir, "52");
    args.insert(args.end(), {"--script", dir.File("session.txt")});
    const GameRun first = RunGame(dir, args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("screen Play"), std::string::npos) << first.err;
    int stars = 0, hearts = 0;
    {
        engine::PreferenceFile save(dir.File("save.db"));
        stars = save.Secure().GetInt("ZUNO_Player_Money_0", -1);
        hearts = save.Secure().GetInt("ZUNO_Player_Money_1", -1);
        // Five payments of two stars for the asked apple (the default purse holds 100 stars and
        // 20 hearts); the cure pays one to three hearts.
        EXPECT_GE(stars, 110);
        EXPECT_GE(hearts, 21);
        EXPECT_LE(hearts, 23);
        EXPECT_EQ(save.Plain().GetInt("ZUNO_HumanCharacter_5_IsDiscovered", 0), 1);
        EXPECT_FLOAT_EQ(save.Plain().GetFloat("ZUNO_World_Area_0_HumanCharacter_0_AreaPosition_X", 0), 700);
    }

    const GameRun second = RunGame(dir, Args(dir, "3"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_EQ(save.Secure().GetInt("ZUNO_Player_Money_0", -1), stars);
    EXPECT_EQ(save.Secure().GetInt("ZUNO_Player_Money_1", -1), hearts);
    EXPECT_EQ(save.Plain().GetInt("ZUNO_World_Area_0_HumanCharacterSize", 0), 1);
    EXPECT_FLOAT_EQ(save.Plain().GetFloat("ZUNO_World_Area_0_HumanCharacter_0_AreaPosition_X", 0), 700);
    EXPECT_FLOAT_EQ(save.Plain().GetFloat("ZUNO_World_Area_0_HumanCharacter_0_AreaPosition_Y", 0), -120);
}

// ---- a player's road through the spots of the starter area and the royal hall ----

// The saved spot ids of the starter area's first record of a kind ("HumanCharacter_0", ...).
int SavedSpotId(const shelltest::TempFolder& dir, const std::string& record, const std::string& field) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetInt("ZUNO_World_Area_0_" + record + "_" + field, -99);
}

// Where the starter area's record places an object: its x in the area.
float SavedX(const shelltest::TempFolder& dir, const std::string& record) {
    engine::PreferenceFile save(dir.File("save.db"));
    return save.Plain().GetFloat("ZUNO_World_Area_0_" + record + "_AreaPosition_X", -99);
}

GameRun RunScript(const shelltest::TempFolder& dir, const std::string& script, const char* seconds,
                  const std::string& screenshot = {}) {
    dir.Write("touches.txt", script);
    std::vector<std::string> args = Args(dir, seconds);
    args.insert(args.end(), {"--script", dir.File("touches.txt")});
    if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
    return RunGame(dir, args);
}

// In the starter area the duchess sits on the chair, then sleeps on the bed, and the kitten
// clings to the perch; through the door, in the royal hall, the guest swims in the bath and a
// cup floats there; the cup put on the full table drops the oldest of its three; the guest climbs
// out. A second run on the same save seats the duchess on the bed and the kitten on the perch
// again.
TEST(GameBinarySpotsTest, APlayersRoadThroughTheSpotsIsSavedAndComesBack) {
    Touches t(4);
    t.Scroll(1200, 683);              // the left end of the starter area
    t.Move({700, -120}, {300, -40});  // the duchess onto the chair
    t.Wait(1.5);
    const double seated = t.Now();
    t.Move({300, -85}, {520, -60});    // the duchess from the chair onto the bed
    t.Move({820, -150}, {1100, 230});  // the kitten onto the perch
    t.Scroll(683, 1200);
    t.Scroll(1200, 1717);                    // the right end, where the door stands
    t.ThroughDoor({1950, -130}, 1500, 2.5);  // into the royal hall, at its door
    t.Scroll(1500, 1900);
    t.Move({1650, -120}, {2400, 0});  // the guest into the bath
    t.Move({1760, -170}, {2480, 0});  // the cup into the bath
    const double bathing = t.Now() + 0.5;
    t.Move({2480, 0}, {1920, -60});   // the cup from the bath onto the full table
    t.Move({2400, 0}, {1650, -100});  // the guest out of the bath
    const double end = t.Now() + 1.0;
    const std::string script = t.Text();

    {
        shelltest::TempFolder dir;
        const GameRun run = RunScript(dir, script, std::to_string(seated).c_str(), dir.File("seated.png"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(SavedSpotId(dir, "HumanCharacter_0", "SitSpotId"), 0) << "seated on the chair";
        EXPECT_FLOAT_EQ(SavedX(dir, "HumanCharacter_0"), 300) << "at the chair's seat point";
        EXPECT_EQ(SavedSpotId(dir, "HumanCharacter_0", "SleepSpotId"), -1);
    }
    {
        shelltest::TempFolder dir;
        const GameRun run = RunScript(dir, script, std::to_string(bathing).c_str(), dir.File("bathing.png"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The guest has no character record, so the save does not place her; the picture shows
        // her in the bath.
        EXPECT_TRUE(std::filesystem::exists(dir.File("bathing.png")));
        std::ifstream analytics(dir.File("analytics.jsonl"));
        const std::string events((std::istreambuf_iterator<char>(analytics)),
                                 std::istreambuf_iterator<char>());
        EXPECT_NE(events.find(R"("Area":"RoyalHall")"), std::string::npos) << "through the door";
        EXPECT_EQ(SavedSpotId(dir, "HumanCharacter_0", "SleepSpotId"), 0) << "the duchess on the bed";
        EXPECT_EQ(SavedSpotId(dir, "AnimalCharacter_0", "ClingSpotId"), 0) << "the kitten on the perch";
    }
    shelltest::TempFolder dir;
    const GameRun first = RunScript(dir, script, std::to_string(end).c_str());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(SavedSpotId(dir, "HumanCharacter_0", "SleepSpotId"), 0) << "on the bed at the end";
    EXPECT_NEAR(SavedX(dir, "HumanCharacter_0"), 520, 1) << "at the bed's sleep point";
    EXPECT_FLOAT_EQ(SavedX(dir, "AnimalCharacter_0"), 1100) << "at the perch's cling point";
    EXPECT_EQ(SavedSpotId(dir, "AnimalCharacter_0", "ClingSpotId"), 0);

    // Into the Play screen and along to the left end: the area seats both again from the save,
    // and keeps them there.
    Touches back(4);
    back.Scroll(1200, 683);
    const GameRun second = RunScript(dir, back.Text(), "8", dir.File("second.png"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("scene Game, screen Play"), std::string::npos) << second.err;
    EXPECT_EQ(SavedSpotId(dir, "HumanCharacter_0", "SleepSpotId"), 0);
    EXPECT_EQ(SavedSpotId(dir, "AnimalCharacter_0", "ClingSpotId"), 0);
    ASSERT_TRUE(std::filesystem::exists(dir.File("second.png")));
    // What the player sees (the saved ids stay even when nothing takes the characters again):
    // the duchess lies asleep on the bed, her face at the bed's height (standing at the bed, her
    // face is higher up and her garment fills this place), and the kitten's fur shows on the
    // perch, not on the ground.
    if (ScreenPicture::kReadable) {
        const ScreenPicture picture(dir.File("second.png"));
        const auto count = [&](engine::Vector2 from, engine::Vector2 to, auto pred) {
            const engine::Vector2 a = back.Pixel(from), b = back.Pixel(to);
            return picture.Count(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
                                 static_cast<int>(b.y - a.y), pred);
        };
        const int face = count({440, -150}, {480, -100}, [](ScreenPicture::Pixel p) {
            return p.r >= 245 && p.g >= 190 && p.g <= 212 && p.b >= 25 && p.b <= 60;
        });
        const int fur = count({1070, 150}, {1130, 230}, [](ScreenPicture::Pixel p) {
            return p.r >= 240 && p.g >= 170 && p.g <= 195 && p.b <= 30;
        });
        EXPECT_GT(face, 600) << "the duchess asleep on the bed";
        EXPECT_GT(fur, 600) << "the kitten on the perch";
    }
}

// Let go with her body where a seat's picture is, the duchess is taken: by the chair and, as the
// chair does, by the bed, whose reach goes below the ground line for her feet.
TEST(GameBinarySpotsTest, AHumanLetGoAtTheHeightOfASeatsPictureIsTaken) {
    struct Case {
        const char* seat;
        engine::Vector2 picture;  // the middle of the seat's picture
        const char* field;
    };
    const Case cases[] = {{"the chair", {300, -120}, "SitSpotId"}, {"the bed", {520, -120}, "SleepSpotId"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        Touches t(4);
        t.Scroll(1200, 683);
        t.Move({700, -120}, {c.picture.x, c.picture.y - 10});
        t.Wait(1.5);
        shelltest::TempFolder dir;
        const GameRun run = RunScript(dir, t.Text(), std::to_string(t.Now()).c_str());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(SavedSpotId(dir, "HumanCharacter_0", c.field), 0);
    }
}

// A player dresses the duchess on the Play screen: the hairband dragged to her head is worn, a tap
// flies it back, a drag takes it off and it falls; the kitten dragged into her right hand is held;
// the comb held at her head restyles her. Held animals are not saved, so what the save shows is
// where the kitten was when the game closed: in her hand, not where it started.
TEST(GameBinaryTest, ADressingRunLeavesTheKittenInTheDuchesssHand) {
    shelltest::TempFolder dir;
    // Screen pixels (origin bottom-left) of the sample scene's front manor once the camera has
    // been swiped to the area's left end, where the dressing things lie: the duchess's head at
    // (659, 326), her right hand at (689, 233), the kitten at (772, 210), the comb at (159, 201)
    // and the hairband at (103, 191).
    dir.Write("dress.txt",
              "2.5 press 0 640 300\n2.6 release 0 640 300\n"
              "3.0 drag 0 200 650 1100 650 0.5 10\n"
              "5.0 drag 0 103 191 659 328 1.0 20\n"
              "7.0 press 0 659 325\n7.1 release 0 659 325\n"
              "8.5 drag 0 659 325 888 356 0.8 10\n"
              "10.0 drag 0 772 210 689 233 1.0 15\n"
              "12.0 press 0 159 201\n12.3 move 0 500 260\n12.7 move 0 659 328\n14.5 release 0 659 328\n");
    std::vector<std::string> args = Args(dir, "16");
    args.insert(args.end(), {"--script", dir.File("dress.txt"), "--log", dir.File("log.txt")});
    const GameRun first = RunGame(dir, args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.err.find("Warning"), std::string::npos) << first.err;
    float kittenX = 0;
    {
        engine::PreferenceFile save(dir.File("save.db"));
        ASSERT_EQ(save.Plain().GetInt("ZUNO_World_Area_0_AnimalCharacter_0_AnimalCharacterId", -1), 0);
        kittenX = save.Plain().GetFloat("ZUNO_World_Area_0_AnimalCharacter_0_AreaPosition_X", -1);
        EXPECT_NEAR(kittenX, 732, 30) << "the kitten was in the duchess's right hand (it started at 820)";
        EXPECT_NEAR(save.Plain().GetFloat("ZUNO_World_Area_0_HumanCharacter_0_AreaPosition_X", -1), 700, 1);
    }
    const GameRun second = RunGame(dir, Args(dir, "6"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("DATA : No Game Data"), std::string::npos) << second.err;
    engine::PreferenceFile save(dir.File("save.db"));
    EXPECT_NEAR(save.Plain().GetFloat("ZUNO_World_Area_0_AnimalCharacter_0_AreaPosition_X", -1), kittenX, 30);
}

}  // namespace

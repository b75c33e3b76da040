#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "engine/services/PreferenceFile.h"

extern char** environ;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string err;
    std::string out;
};

// Runs the game binary with the arguments (no shell involved), its standard error in a file,
// and its standard output in another; from `workingDir` when one is given.
GameRun RunGame(const shelltest::TempFolder& dir, std::vector<std::string> args, const std::string& workingDir = {}) {
    const std::string binary = std::string(GAME_BIN_DIR) + "/game";
    const std::string errFile = dir.File("stderr.txt");
    args.insert(args.begin(), binary);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string outFile = dir.File("stdout.txt");
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::ifstream out(outFile);
    run.out.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    return run;
}

std::vector<std::string> Args(const shelltest::TempFolder& dir, const char* seconds) {
    return {"--headless", "--seconds", seconds, "--save", dir.File("save.db"), "--content", GAME_CONTENT_DIR};
}

TEST(GameBinaryTest, FirstRunWritesDefaultsAndASecondRunKeepsWhatWasSaved) {
    shelltest::TempFolder dir;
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
    const GameRun run = RunGame(dir, {"--headless", "--seconds", "3", "--save", dir.File("save.db")}, dir.Path());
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
    if (!in || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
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
    EXPECT_NE(failed.err.find("Screenshot: cannot write " + dir.File("no/such/folder/last.png")), std::string::npos)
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
             return std::vector<std::string>{"--headless", "--seconds", "2", "--save", dir.File("photos"),
                                             "--content", GAME_CONTENT_DIR};
         },
         "is a folder, not a save file; nothing is moved or created there and progress is not saved this run"},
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
    EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "photos", "photos/beach.png", "stderr.txt", "stdout.txt"}));
}

// A player dresses the duchess on the Play screen: the hairband dragged to her head is worn, a tap
// flies it back, a drag takes it off and it falls; the kitten dragged into her right hand is held;
// the comb held at her head restyles her. Held animals are not saved, so what the save shows is
// where the kitten was when the game closed: in her hand, not where it started.
TEST(GameBinaryTest, ADressingRunLeavesTheKittenInTheDuchesssHand) {
    shelltest::TempFolder dir;
    // Screen pixels (origin bottom-left) of the sample scene's front manor: the duchess's head at
    // (171, 300), her right hand at (201, 233), the kitten at (284, 210), the comb at (471, 201)
    // and the hairband at (1209, 191).
    dir.Write("dress.txt",
              "2.5 press 0 640 300\n2.6 release 0 640 300\n"
              "5.0 drag 0 1209 191 171 302 1.0 20\n"
              "7.0 press 0 171 299\n7.1 release 0 171 299\n"
              "8.5 drag 0 171 299 400 330 0.8 10\n"
              "10.0 drag 0 284 210 201 233 1.0 15\n"
              "12.0 press 0 471 201\n12.3 move 0 320 260\n12.7 move 0 171 302\n14.5 release 0 171 302\n");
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

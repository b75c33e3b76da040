// What only the save file shows: its format on disk, its key file, bad and edited files, and
// crashes in the middle of a save.
#include "engine/services/PreferenceFile.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SaveFileFixture.h"
#include "SqlFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The store is destroyed at the end of the inner block, so the queries below see what reached the
// disk and not what it held in memory. Query gives each row as one string, its columns joined with
// '|'.
TEST_F(PreferenceFileTest, StoresTheDocumentedTablesAndTypes) {
    WriteSample();
    {
        PreferenceFile file(path);
        // The digits fit a 64-bit integer, so a value column with integer or numeric affinity
        // would turn them into a number. The typeof checks below pin that a string stays text.
        file.EngineState().SetString("Engine_TrustedClock_Latest", "5249290291826311168");
        file.EngineState().SetBool("flag", false);
        ASSERT_TRUE(file.FlushAll());
    }
    EXPECT_EQ(Query(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              (std::vector<std::string>{"engine", "plain", "secure"}));
    EXPECT_EQ(Query(path, "SELECT name FROM pragma_table_info('engine')"),
              (std::vector<std::string>{"key", "type", "value", "mac"}));
    // A float is kept as SQLite's 8-byte real: 0.8f widened to a double is 0.80000001192..., which
    // is why the text isn't a plain 0.8. The reward time is all digits, yet must come back as
    // text.
    EXPECT_EQ(Query(path, "SELECT key, type, typeof(value), value FROM plain ORDER BY key"),
              (std::vector<std::string>{"ZUNO_Setting_AudioMusicVolume|float|real|0.800000011920929",
                                        "ZUNO_Time_DailyReward|string|text|-8585000000000000000",
                                        "ZUNO_World_Cycle|int|integer|1"}));
    // Each secure entry carries a 32-byte MAC; the plain table above is queried without one.
    EXPECT_EQ(Query(path, "SELECT key, type, value, length(mac) FROM secure ORDER BY key"),
              (std::vector<std::string>{"DataVersion|float|1.0|32", "MOSSWICK-HOLLOW|string|ON|32",
                                        "ZUNO_Player_Money_0|int|50|32", "ZUNO_Player_Money_1|int|60|32",
                                        "ZUNO_Player_RateGame|bool|1|32"}));
    // A bool is stored as integer 0 or 1, so just the type column tells false from the int 0.
    EXPECT_EQ(Query(path, "SELECT key, type, typeof(value), value, length(mac) FROM engine ORDER BY key"),
              (std::vector<std::string>{"Engine_TrustedClock_Latest|string|text|5249290291826311168|32",
                                        "flag|bool|integer|0|32"}));
}

TEST_F(PreferenceFileTest, ASaveFromBeforeTheEngineTableGetsItAndLoadsAsItWas) {
    WriteSample();
    // Dropping the table leaves a save with plain and secure alone. No PreferenceFile of this test
    // is open while the SQL runs.
    Sql(path, "DROP TABLE engine");
    {
        LogCapture log;
        PreferenceFile file(path);
        EXPECT_TRUE(file.MovedAsidePath().empty());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_EQ(file.Plain().GetInt("ZUNO_World_Cycle"), 1);
        EXPECT_EQ(file.Secure().GetInt("ZUNO_Player_Money_0"), 50);
        // This has to be asked before the SetInt below. It pins that opening such a save doesn't
        // by itself count as a change waiting to be saved.
        EXPECT_FALSE(file.HasPendingChanges());
        file.EngineState().SetInt("state", 3);
        ASSERT_TRUE(file.FlushAll());
    }
    // The single row shows that the table exists again and that nothing besides the new entry was
    // put into it.
    EXPECT_EQ(Query(path, "SELECT key, value FROM engine"), std::vector<std::string>{"state|3"});
    EXPECT_EQ(PreferenceFile(path).EngineState().GetInt("state"), 3);
}

// Entries moved between the game's tamper-resistant table and the engine's, or edited in the
// engine's, do not verify: the MAC also covers the table an entry belongs to.
TEST_F(PreferenceFileTest, EntriesMovedBetweenSecureAndEngineOrEditedThereReadAsMissing) {
    WriteSample();
    {
        PreferenceFile file(path);
        file.EngineState().SetString("Engine_TrustedClock_Latest", "5249290291826311168");
        file.EngineState().SetInt("count", 4);
        ASSERT_TRUE(file.FlushAll());
    }
    // The two copied rows keep their key, type, value and MAC, so the table they sit in is the one
    // thing that differs. The third edit turns 4 into 40 and leaves the MAC made for 4.
    Sql(path,
        "INSERT INTO engine SELECT * FROM secure WHERE key = 'ZUNO_Player_Money_0';"
        "INSERT INTO secure SELECT * FROM engine WHERE key = 'Engine_TrustedClock_Latest';"
        "UPDATE engine SET value = 40 WHERE key = 'count'");
    // The capture starts before the file is opened, so lines logged while loading count as well as
    // those logged by a later read.
    LogCapture log;
    PreferenceFile file(path);
    EXPECT_FALSE(file.EngineState().HasKey("ZUNO_Player_Money_0"));
    EXPECT_FALSE(file.Secure().HasKey("Engine_TrustedClock_Latest"));
    EXPECT_FALSE(file.EngineState().HasKey("count"));
    // The originals are untouched.
    EXPECT_EQ(file.Secure().GetInt("ZUNO_Player_Money_0"), 50);
    EXPECT_EQ(file.EngineState().GetString("Engine_TrustedClock_Latest"), "5249290291826311168");
    EXPECT_EQ(log.Count(path + ", engine key \"ZUNO_Player_Money_0\" failed its integrity check"), 1);
    EXPECT_EQ(log.Count(path + ", secure key \"Engine_TrustedClock_Latest\" failed its integrity check"), 1);
    EXPECT_EQ(log.Count(path + ", engine key \"count\" failed its integrity check"), 1);
    // Together with the three counts above, the total rules out a line for any entry that was left
    // alone.
    EXPECT_EQ(log.Lines().size(), 3u);
}

// Each case damages one entry of a fresh sample in a different way and expects the same outcome:
// that entry is missing, its neighbours still load, and a single line names the file and the key.
TEST_F(PreferenceFileTest, EditedSecureValuesReadAsMissingWithOneLogLineEach) {
    struct Case {
        const char* name;
        const char* edit;
    };
    // The cases separate what the MAC must cover. "type changed" keeps the number 50 and alters
    // the type, so a MAC over key and value alone would pass it. Taking Money_1's value and MAC
    // gives a pair that is valid under another key. The cut MAC is 16 of 32 bytes, which a
    // comparison over the stored length would accept.
    const std::vector<Case> cases = {
        {"value changed", "UPDATE secure SET value = 99999 WHERE key = 'ZUNO_Player_Money_0'"},
        {"type changed", "UPDATE secure SET type = 'float', value = 50.0 WHERE key = 'ZUNO_Player_Money_0'"},
        {"another key's value and MAC",
         "UPDATE secure SET (value, mac) = (SELECT value, mac FROM secure WHERE key = 'ZUNO_Player_Money_1') "
         "WHERE key = 'ZUNO_Player_Money_0'"},
        {"MAC removed", "UPDATE secure SET mac = NULL WHERE key = 'ZUNO_Player_Money_0'"},
        {"MAC cut short", "UPDATE secure SET mac = substr(mac, 1, 16) WHERE key = 'ZUNO_Player_Money_0'"},
        {"row renamed",
         "UPDATE secure SET key = 'ZUNO_Player_Money_0' WHERE key = 'ZUNO_Player_DiscoveredAreaCount'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that isn't there is no error for fs::remove, so this also holds for the
        // first case. The key file is not touched here.
        fs::remove(path);
        WriteSample();
        // Here the row of Money_0 goes first, then Money_1's row is copied under its name. The
        // copy holds type, value and MAC that fit each other but were made for another key.
        if (std::string(c.name) == "row renamed") {
            Sql(path,
                "DELETE FROM secure WHERE key = 'ZUNO_Player_Money_0';"
                "INSERT INTO secure SELECT 'ZUNO_Player_Money_0', type, value, mac FROM secure "
                "WHERE key = 'ZUNO_Player_Money_1'");
        } else {
            Sql(path, c.edit);
        }
        LogCapture log;
        PreferenceFile file(path);
        EXPECT_FALSE(file.Secure().HasKey("ZUNO_Player_Money_0"));
        // The default of -1 tells a missing entry from a stored 0. The read is made twice because
        // the log is checked afterwards: asking again for a damaged entry must not add a second
        // line.
        EXPECT_EQ(file.Secure().GetInt("ZUNO_Player_Money_0", -1), -1);
        EXPECT_EQ(file.Secure().GetInt("ZUNO_Player_Money_0", -1), -1);
        EXPECT_EQ(file.Secure().GetInt("ZUNO_Player_Money_1"), 60);
        EXPECT_TRUE(file.Secure().GetBool("ZUNO_Player_RateGame"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(path), std::string::npos);
        EXPECT_NE(log.Lines()[0].find("\"ZUNO_Player_Money_0\" failed its integrity check"),
                  std::string::npos);
    }
}

// The log is captured from before the sample is written, so the run that creates the key is
// covered too, not just the later opens.
TEST_F(PreferenceFileTest, TheKeyFileIsPrivateReusedAndNeverLogged) {
    LogCapture log;
    WriteSample();
    const std::string keyPath = PreferenceFile::KeyPath(path);
    struct stat info {};
    ASSERT_EQ(stat(keyPath.c_str(), &info), 0);
    // The mask keeps the nine permission bits: 0600 is read and write for the owner and nothing
    // for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string key = ReadFileBytes(keyPath);
    ASSERT_EQ(key.size(), 32u);
    {
        PreferenceFile file(path);
        EXPECT_EQ(file.Secure().GetInt("ZUNO_Player_Money_0"), 50);
        // A changed secure value needs a new MAC at the flush, so the comparison below shows that
        // signing again doesn't replace the key.
        file.Secure().SetInt("ZUNO_Player_Money_0", 51);
        ASSERT_TRUE(file.FlushAll());
    }
    EXPECT_EQ(ReadFileBytes(keyPath), key);
    // The key could show up in a log as raw bytes or as hex, so both forms are searched for. The
    // 32 bytes give 64 lowercase digits.
    std::string hex;
    // The loop variable must be unsigned: where char is signed, the byte 0x80 would print as
    // ffffff80 and be cut to "ff" by the three-byte buffer, which holds two digits and the
    // terminator.
    for (unsigned char c : key) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", c);
        hex += pair;
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(key), std::string::npos);
        EXPECT_EQ(line.find(hex), std::string::npos);
    }
    // Someone widened its permissions: opening narrows them again.
    ASSERT_EQ(chmod(keyPath.c_str(), 0644), 0);
    { PreferenceFile file(path); }
    ASSERT_EQ(stat(keyPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferenceFileTest, ASaveWhoseKeyIsGoneIsKeptAsideAndAFreshOneStarted) {
    // Without its key the secure values cannot verify and the game would write its defaults over
    // the save; the old file is kept whole instead.
    WriteSample();
    // Taken before the key is removed, so the file that was moved aside can be compared byte for
    // byte.
    const std::string before = ReadFileBytes(path);
    fs::remove(PreferenceFile::KeyPath(path));
    LogCapture log;
    PreferenceFile file(path);
    ASSERT_FALSE(file.MovedAsidePath().empty());
    EXPECT_EQ(ReadFileBytes(file.MovedAsidePath()), before);
    EXPECT_EQ(log.Count("was signed with a key that is gone"), 1);
    // A lost key is reported once for the whole save. Without that, every secure entry would fail
    // its own check and log its own line.
    EXPECT_EQ(log.Count("failed its integrity check"), 0);
    EXPECT_FALSE(file.Plain().HasKey("ZUNO_World_Cycle"));
    EXPECT_FALSE(file.Secure().HasKey("MOSSWICK-HOLLOW"));
    EXPECT_TRUE(fs::exists(PreferenceFile::KeyPath(path)));

    // A new save with its new key opens as it is.
    file.Secure().SetInt("ZUNO_Player_Money_0", 7);
    ASSERT_TRUE(file.FlushAll());
    LogCapture again;
    // The first object is still alive here, so this also needs it to hold no lock on the save once
    // its flush has returned.
    PreferenceFile reopened(path);
    EXPECT_TRUE(reopened.MovedAsidePath().empty());
    EXPECT_EQ(reopened.Secure().GetInt("ZUNO_Player_Money_0"), 7);
}

TEST_F(PreferenceFileTest, BadEntriesAreIgnoredWithALogLineAndTheRestLoads) {
    WriteSample();
    // Each row breaks the match of type and value in its own way: an unknown type name, text for
    // an int, a number too wide, a blob for a string, and NULL for a bool. 5000000000 is above the
    // 32-bit maximum of 2147483647; cut to 32 bits it would read as 705032704, so it must be
    // refused and not narrowed.
    Sql(path,
        "INSERT INTO plain VALUES('odd type', 'double', 1.5);"
        "INSERT INTO plain VALUES('text int', 'int', 'seven');"
        "INSERT INTO plain VALUES('wide int', 'int', 5000000000);"
        "INSERT INTO plain VALUES('blob string', 'string', x'00ff');"
        "INSERT INTO plain VALUES('null bool', 'bool', NULL);");
    LogCapture log;
    PreferenceFile file(path);
    // Bad entries cost just themselves; they are no reason to set the whole save aside.
    EXPECT_TRUE(file.MovedAsidePath().empty());
    EXPECT_EQ(file.Plain().GetInt("ZUNO_World_Cycle"), 1);
    EXPECT_EQ(file.Secure().GetInt("ZUNO_Player_Money_0"), 50);
    for (const char* key : {"odd type", "text int", "wide int", "blob string", "null bool"}) {
        EXPECT_FALSE(file.Plain().HasKey(key)) << key;
        EXPECT_EQ(log.Count(path + ", plain key \"" + key + "\""), 1) << key;
    }
    // Five bad rows, five lines: the good entries read above add none.
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST_F(PreferenceFileTest, ACommitThatCannotGetTheFileKeepsItsChangesAndSaysSoOnce) {
    WriteSample();
    PreferenceFile file(path, PreferenceFile::Options{.durable = true, .busyTimeoutMs = 20});
    file.Secure().SetInt("ZUNO_Player_Money_0", 70);
    file.Plain().SetInt("ZUNO_World_Cycle", 0);
    sqlite3* other = nullptr;
    // ASSERT_* returns from this lambda and not from the test, so a failure to take the lock is
    // recorded while the test body carries on.
    const auto hold = [&] {
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        // BEGIN EXCLUSIVE takes the lock at once, without a write, and keeps it until the ROLLBACK
        // in release().
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    };
    const auto release = [&] {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    };
    hold();
    {
        LogCapture log;
        EXPECT_FALSE(file.FlushAll());
        EXPECT_FALSE(file.FlushAll());
        EXPECT_EQ(log.Count("could not save " + path), 1);
    }
    release();
    // Queried after the release, since the lock would get in this connection's way too. The file
    // still has the old 1 although the store was told 0.
    EXPECT_EQ(Query(path, "SELECT value FROM plain WHERE key = 'ZUNO_World_Cycle'"),
              std::vector<std::string>{"1"});
    // The two failed flushes must not have dropped the changes: the next flush saves them without
    // their being set again.
    EXPECT_TRUE(file.HasPendingChanges());
    EXPECT_TRUE(file.FlushAll());
    // Once something was saved, the next failure is news again.
    file.Plain().SetInt("ZUNO_World_Cycle", 1);
    hold();
    {
        LogCapture log;
        EXPECT_FALSE(file.FlushAll());
        EXPECT_EQ(log.Count("could not save " + path), 1);
    }
    release();
    // This replaces the 1 left waiting by the failed flush, so the file must end with 0.
    file.Plain().SetInt("ZUNO_World_Cycle", 0);
    EXPECT_TRUE(file.FlushAll());
    EXPECT_EQ(Query(path, "SELECT value FROM plain WHERE key = 'ZUNO_World_Cycle'"),
              std::vector<std::string>{"0"});
    // The 70 was set before the first failure and has been on disk since the first flush that
    // succeeded.
    EXPECT_EQ(Query(path, "SELECT value FROM secure WHERE key = 'ZUNO_Player_Money_0'"),
              std::vector<std::string>{"70"});
}

TEST_F(PreferenceFileTest, ASaveHeldByAnotherProgramIsLeftAlone) {
    WriteSample();
    const std::string before = ReadFileBytes(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // The lock is taken before the PreferenceFile exists, so it's the open that meets it here,
    // where the test above blocks a flush.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    {
        PreferenceFile file(path, PreferenceFile::Options{.durable = true, .busyTimeoutMs = 20});
        EXPECT_FALSE(file.IsPersistent());
        EXPECT_TRUE(file.MovedAsidePath().empty());
        file.Plain().SetInt("ZUNO_World_Cycle", 0);
        // With IsPersistent() false, a flush still answers true although nothing reaches the disk.
        // A caller that must know whether data is kept has to ask IsPersistent().
        EXPECT_TRUE(file.FlushAll());
    }
    // Keep the byte comparison after this close. On POSIX systems, closing any descriptor of a
    // file drops the process's locks on it, so reading the save earlier could release the lock
    // this test depends on.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(log.Count("save file " + path + " cannot be used now"), 1);
    // The exact list shows that no set-aside copy and no replacement save was made.
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"save.db", "save.db.key"}));
    EXPECT_EQ(ReadFileBytes(path), before);
    // The 0 set above lived in memory alone, so a later open finds the 1 of the sample.
    EXPECT_EQ(PreferenceFile(path).Plain().GetInt("ZUNO_World_Cycle"), 1);
}

TEST_F(PreferenceFileTest, WhenNoFileCanBeMadeTheRunGoesOnInMemory) {
    // A plain file stands where the save's folder should be.
    WriteFileBytes(dir.File("folder"), "x");
    // A path below a plain file can't be created by any user, so unlike a folder without write
    // permission this also fails for root.
    const std::string impossible = dir.File("folder") + "/save.db";
    LogCapture log;
    PreferenceFile file(impossible);
    EXPECT_FALSE(file.IsPersistent());
    EXPECT_EQ(log.Count("cannot create save file " + impossible), 1);
    file.Secure().SetInt("coins", 3);
    EXPECT_TRUE(file.FlushAll());
    EXPECT_EQ(file.Secure().GetInt("coins"), 3);
}

TEST_F(PreferenceFileTest, MakesTheFoldersOfANewSave) {
    // Neither a nor a/b exists yet, so more than one level has to be made.
    const std::string nested = dir.File("a/b/save.db");
    {
        PreferenceFile file(nested);
        file.Plain().SetString("k", "v");
        ASSERT_TRUE(file.FlushAll());
    }
    EXPECT_EQ(PreferenceFile(nested).Plain().GetString("k"), "v");
}

// A child process writes a whole new generation of a large save and is killed at a different moment
// of its flush each time; the file must then hold one generation entirely, never a mix.
class PreferenceFileCrash : public PreferenceFileTest {
protected:
    // WriteGeneration sets four entries for each index, so a flush carries about 6000 rows.
    static constexpr int Entries = 1500;

    // Generation 3 at index 7 gives forty 'd's and then "7". Generations 26 apart share their
    // letter, so the text tells two candidates apart just when they are closer than that. The
    // generation must not be negative.
    static std::string Text(int generation, int i) {
        return std::string(40, static_cast<char>('a' + generation % 26)) + std::to_string(i);
    }

    // Every entry gets a value that depends on the generation, so a row left from another save
    // shows. `previous` must be the generation the file really holds, or its marker key stays
    // behind; for the first one -1 names a marker that doesn't exist.
    static void WriteGeneration(PreferenceStore& s, int generation, int previous) {
        for (int i = 0; i < Entries; ++i) {
            const std::string n = std::to_string(i);
            s.Plain().SetInt("p" + n, generation);
            s.Plain().SetString("t" + n, Text(generation, i));
            s.Secure().SetInt("s" + n, generation);
            // A small whole number plus 0.25 is exact in a float, so Verify can compare with !=
            // and needs no tolerance.
            s.Secure().SetFloat("f" + n, static_cast<float>(generation) + 0.25f);
        }
        // Deletions belong to the same save as the writes, and so does the engine's state.
        s.Plain().DeleteKey("generation" + std::to_string(previous));
        s.Secure().DeleteKey("generation" + std::to_string(previous));
        s.Plain().SetInt("generation" + std::to_string(generation), generation);
        s.Secure().SetInt("generation" + std::to_string(generation), generation);
        s.EngineState().SetInt("generation", generation);
    }

    using Fill = std::function<void(PreferenceStore&)>;

    // Forks a child that opens the save, fills it and flushes it. Returns its pid and the read end
    // of a pipe on which it says 'r' right before the flush and 'd' once the flush returned.
    std::pair<pid_t, int> StartWriter(const Fill& fill) {
        int fds[2];
        if (pipe(fds) != 0) return {-1, -1};
        // SQLite connections must not be carried across a fork. The child therefore opens its own
        // PreferenceFile, and callers must have none open when they get here.
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            PreferenceFile file(path);
            fill(file);
            char mark = 'r';
            (void)!write(fds[1], &mark, 1);
            file.FlushAll();
            mark = 'd';
            (void)!write(fds[1], &mark, 1);
            // _exit skips the destructor of `file` and the exit handlers, and doesn't write out
            // stdio buffers copied from the parent.
            _exit(0);
        }
        // The parent must give up its copy of the write end. While it stayed open, a read after
        // the child's death would wait forever instead of reporting the end of the pipe.
        close(fds[1]);
        return {child, fds[0]};
    }

    // How long the flush takes here, on a writer left alone (the machine's load changes it).
    double FlushSeconds(const Fill& fill) {
        const auto [child, readEnd] = StartWriter(fill);
        char mark = 0;
        EXPECT_EQ(read(readEnd, &mark, 1), 1);
        // The clock starts once 'r' has arrived, so opening and filling the store are not counted.
        // The flush is a real one: the save holds the new generation afterwards, and the caller
        // has to allow for that.
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(read(readEnd, &mark, 1), 1);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        close(readEnd);
        waitpid(child, nullptr, 0);
        return seconds;
    }

    // Kills a writer `delay` seconds into its flush; whether the flush had returned.
    bool KillDuringFlush(const Fill& fill, double delay) {
        const auto [child, readEnd] = StartWriter(fill);
        EXPECT_GT(child, 0);
        char mark = 0;
        EXPECT_EQ(read(readEnd, &mark, 1), 1);
        // The delay counts from 'r', so 0 kills the writer as its flush begins.
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        kill(child, SIGKILL);
        // Waiting until the child is gone means its locks are gone as well before the caller opens
        // the save.
        waitpid(child, nullptr, 0);
        // A 'd' written before the kill stays in the pipe and is read here. Otherwise the writer's
        // end closed with the child, and read returns 0 at once.
        const bool finished = read(readEnd, &mark, 1) == 1;
        close(readEnd);
        return finished;
    }

    // The generation the file holds, checking that every entry belongs to it.
    int Verify(int before, int after) {
        // `before` and `after` must differ, or the same marker would have to be both present and
        // absent. The open must also be silent: recovering from a killed flush is no damage to
        // report.
        LogCapture log;
        PreferenceFile file(path);
        EXPECT_TRUE(file.MovedAsidePath().empty());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        // The first entry names the generation, and everything else is measured against it.
        const int g = file.Plain().GetInt("p0", -1);
        EXPECT_TRUE(g == before || g == after) << g;
        // Mismatches are counted and checked once, so a mixed save gives one failure and not
        // thousands.
        int wrong = 0;
        for (int i = 0; i < Entries; ++i) {
            const std::string n = std::to_string(i);
            wrong += file.Plain().GetInt("p" + n, -1) != g;
            wrong += file.Plain().GetString("t" + n) != Text(g, i);
            wrong += file.Secure().GetInt("s" + n, -1) != g;
            wrong += file.Secure().GetFloat("f" + n, -1) != static_cast<float>(g) + 0.25f;
        }
        // The markers prove the deletions: the one for g must be there, and the one for the other
        // candidate must be gone from both tables.
        const int other = g == before ? after : before;
        wrong += !file.Secure().HasKey("generation" + std::to_string(g));
        wrong += file.Secure().HasKey("generation" + std::to_string(other));
        wrong += !file.Plain().HasKey("generation" + std::to_string(g));
        wrong += file.Plain().HasKey("generation" + std::to_string(other));
        wrong += file.EngineState().GetInt("generation", -1) != g;
        EXPECT_EQ(wrong, 0) << "generation " << g;
        return g;
    }
};

TEST_F(PreferenceFileCrash, AKilledFlushLeavesTheSaveBeforeOrAfterItNeverAMix) {
    {
        PreferenceFile file(path);
        WriteGeneration(file, 0, -1);
        ASSERT_TRUE(file.FlushAll());
    }
    // `generation` is what the file holds and `run` the last number handed out; they part when a
    // flush is cut off. If the file holds 3 and writer 4 is cut off, the next writer is 5 and
    // still deletes the marker of 3.
    int generation = 0;
    int run = 0;
    const auto next = [&] {
        // The numbers are copied into the returned function, so later changes to `run` and
        // `generation` don't reach it.
        return [g = ++run, previous = generation](PreferenceStore& s) { WriteGeneration(s, g, previous); };
    };
    constexpr int Kills = 12;
    int completed = 0, interrupted = 0;
    // The flush is timed again halfway, as the machine's load changes.
    for (int pass = 0; pass < 2; ++pass) {
        // next() has already raised `run` when Verify is called in the next statement, so `run` is
        // the generation this writer tried to save.
        const double flushSeconds = FlushSeconds(next());
        generation = Verify(generation, run);
        EXPECT_EQ(generation, run);
        // The delays spread evenly from 0 to 1.2 times the measured time. For a flush of 0.11 s,
        // the 12 kills come 0.012 s apart, from 0 to 0.132 s.
        for (int i = 0; i < Kills; ++i) {
            // From the start of the flush to a little past its usual end.
            const bool finished = KillDuringFlush(next(), flushSeconds * 1.2 * i / (Kills - 1));
            const int found = Verify(generation, run);
            // This holds in one direction only: a writer can die after its commit but before it
            // writes 'd', so an unfinished flush may rightly be found as either generation.
            if (finished) {
                EXPECT_EQ(found, run) << "a flush that returned must have been kept";
            }
            (found == run ? completed : interrupted) += 1;
            // The next writer has to start from what was really found, as it deletes that
            // generation's marker.
            generation = found;
        }
    }
    // The split depends on timing, so it's printed and not asserted. The two flushes that were
    // timed are not part of it.
    std::printf("[ note     ] of %d killed flushes, %d were kept and %d cut off before their commit\n",
                2 * Kills, completed, interrupted);
}

// The first save is written whole before it takes its name: a run killed while writing it leaves
// no save or all of it, never a file that would be taken for a damaged one.
TEST_F(PreferenceFileCrash, AKilledFirstSaveLeavesNoSaveOrAllOfIt) {
    constexpr int Kills = 16;
    const Fill fill = [](PreferenceStore& s) {
        // The 3000 entries wait in memory until the flush, so the save and its contents are
        // written in the stretch that is timed and killed.
        for (int e = 0; e < 2 * Entries; ++e) s.Secure().SetInt("s" + std::to_string(e), e);
    };
    const auto startOver = [&] {
        // Everything in the folder goes, the key file and leftovers of a killed writer included,
        // so each round is a true first save.
        for (const auto& name : FilesIn(dir.Path())) fs::remove_all(dir.File(name));
    };
    startOver();
    // The timing run leaves a finished save behind, which is why the loop clears the folder again
    // before each kill.
    const double seconds = FlushSeconds(fill);
    int whole = 0, none = 0;
    for (int i = 0; i < Kills; ++i) {
        SCOPED_TRACE(i);
        startOver();
        KillDuringFlush(fill, seconds * 1.2 * i / (Kills - 1));
        LogCapture log;
        PreferenceFile file(path);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        // The count alone settles it: 0 means the save never took its name, 3000 that it is whole,
        // and anything between would be a partly written save.
        const auto found = file.Secure().KeyCount();
        EXPECT_TRUE(found == 0 || found == 2 * Entries) << found;
        (found == 0 ? none : whole) += 1;
    }
    std::printf("[ note     ] of %d killed first saves, %d were kept whole and %d left no save\n", Kills, whole,
                none);
}

}  // namespace
}  // namespace engine

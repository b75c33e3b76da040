// A save file holds the player's progress: whatever is wrong with it, with its key or with the
// path it sits at, it is never written over or reset in place unless a copy is kept aside, and a
// run that cannot save says so once and keeps the original whole.
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FailingVfs.h"
#include "SaveFileFixture.h"
#include "SqlFile.h"
#include "engine/core/Log.h"
#include "engine/services/TrustedClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The plain and secure entries of the sample, as a run reads them.
struct Sample {
    // True when the three plain entries that Holds reads have their sample values; one lost entry
    // makes it false.
    bool plain = false;
    // The same for the four secure entries that Holds reads.
    bool secure = false;
};
// A missing or rejected entry gives the getter's default, which differs from the sample: without
// ZUNO_World_Cycle the -1 does not equal 1 and plain becomes false. Partial loss is not told apart
// from total loss.
Sample Holds(PreferenceFile& file) {
    return {file.Plain().GetInt("ZUNO_World_Cycle", -1) == 1 &&
                file.Plain().GetFloat("ZUNO_Setting_AudioMusicVolume", -1) == 0.8f &&
                file.Plain().GetString("ZUNO_Time_DailyReward") == "-8585000000000000000",
            file.Secure().GetString("MOSSWICK-HOLLOW") == "ON" &&
                file.Secure().GetInt("ZUNO_Player_Money_0") == 50 &&
                file.Secure().GetInt("ZUNO_Player_Money_1") == 60 &&
                file.Secure().GetBool("ZUNO_Player_RateGame")};
}

// What is known of each part depends on the case; nothing: where the damage fell.
void ExpectHolds(PreferenceFile& file, std::optional<bool> plain, std::optional<bool> secure) {
    const Sample held = Holds(file);
    // Asks whether there is an expectation, not what it is. An optional holding false still enters
    // the block and demands that the sample is not complete.
    if (plain) {
        EXPECT_EQ(held.plain, *plain);
    }
    if (secure) {
        EXPECT_EQ(held.secure, *secure);
    }
}

// Rows of filler in the plain table, so that damage can hit pages away from the sample's.
void AddFiller(const std::string& p) {
    // Adds 2000 rows, filler1 to filler2000. Each value is the hex of 100 random bytes, so 200
    // characters, and the table spreads over many pages.
    Sql(p,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO plain SELECT 'filler' || i, 'string', hex(randomblob(100)) FROM n");
}

// Changes one byte and leaves the size as it is; the offset must lie inside the file. The cases
// use it on SQLite's header, which takes up the first 100 bytes.
void SetByte(const std::string& p, std::size_t offset, char value) {
    std::string bytes = ReadFileBytes(p);
    bytes[offset] = value;
    WriteFileBytes(p, bytes);
}

// Each test begins with an intact sample save and its key in the folder; tests that loop over
// cases restore or clear that state themselves.
class SaveFileFaults : public PreferenceFileTest {
protected:
    void SetUp() override { WriteSample(); }

    // Everything in the folder but the save and its key: what was moved or copied aside.
    std::vector<std::string> Others() const {
        std::vector<std::string> names = FilesIn(dir.Path());
        // Drops the two expected names, so an empty list means that nothing was put aside and no
        // stray file is left.
        std::erase_if(names, [](const std::string& n) { return n == "save.db" || n == "save.db.key"; });
        return names;
    }
    // Cases in a loop share one folder. Emptying it first keeps a file put aside by one case from
    // being counted in the next; remove_all copes with folders too.
    void StartOver() {
        for (const auto& name : FilesIn(dir.Path())) fs::remove_all(dir.File(name));
        WriteSample();
    }
};

// Each case spoils a good save in one way and opens it. The file must be moved aside byte for
// byte, and a fresh save must take its place, hold what could be read, accept new writes and open
// quietly in the next run.
TEST_F(SaveFileFaults, ADamagedOrForeignSaveIsKeptAsideAndWhatCanBeReadGoesIntoAFreshOne) {
    struct Case {
        const char* name;
        // Gets the path of a freshly written sample save.
        std::function<void(const std::string&)> spoil;
        // What the fresh save holds of the sample; nothing: depends on where the damage fell.
        std::optional<bool> plain, secure;
        // Text the log must contain exactly once; null where the reason depends on what the damage
        // hit.
        const char* why;
    };
    // In an SQLite header bytes 18 and 19 are the write and read versions, where a write version
    // that is too high leaves the file readable, but a read version that is too high does not.
    // Bytes 44 to 47 hold the schema format, high byte first: 5 in byte 47 reads as 5, while 0x80
    // in byte 44 above a 4 reads as 2147483648 + 4 = 2147483652.
    const std::vector<Case> cases = {
        {"not a database", [](const std::string& p) { WriteFileBytes(p, std::string(5000, 'z')); }, false,
         false, "no SQLite 3 header"},
        {"cut short",
         [](const std::string& p) {
             // The filler makes the file large enough for the cut to take away many whole pages.
             AddFiller(p);
             fs::resize_file(p, fs::file_size(p) / 2);
         },
         std::nullopt, std::nullopt, "database disk image is malformed"},
        {"pages overwritten",
         [](const std::string& p) {
             AddFiller(p);
             std::string bytes = ReadFileBytes(p);
             // Spoils the bytes from 8192 up to at most 28191. The header stays intact, so the
             // file still passes for a database and the damage is found further in.
             for (std::size_t i = 8192; i < bytes.size() && i < 8192 + 20000; ++i) bytes[i] = '\x5A';
             WriteFileBytes(p, bytes);
         },
         std::nullopt, std::nullopt, nullptr},
        // A check that reads only the tables passes this one, and an update then misses the row.
        {"an index out of step with its table",
         [](const std::string& p) {
             std::string bytes = ReadFileBytes(p);
             // The key's text is in the file twice, in the table's row and in the index; the last
             // place found is taken as the index.
             const std::size_t inIndex = bytes.rfind("ZUNO_World_Cycle");
             // Makes sure that there really are two places, as otherwise the table's own row would
             // be changed.
             ASSERT_NE(bytes.find("ZUNO_World_Cycle"), inIndex);
             // Turns the final 'e' into 'f'. The length stays the same, so the page is still well
             // formed and just the comparison of index and table can tell.
             bytes[inIndex + std::strlen("ZUNO_World_Cycl")] = 'f';
             WriteFileBytes(p, bytes);
         },
         true, true, "integrity check"},
        {"secure table of another format",
         [](const std::string& p) { Sql(p, "DROP TABLE secure; CREATE TABLE secure(k, v)"); }, true, false,
         "table \"secure\""},
        {"engine table of another format",
         [](const std::string& p) { Sql(p, "DROP TABLE engine; CREATE TABLE engine(key, value)"); }, true,
         true, "table \"engine\""},
        {"plain replaced by a view",
         [](const std::string& p) {
             // Reading from plain still works through the view, so the sample is recovered; the
             // log must name the unexpected table.
             Sql(p, "ALTER TABLE plain RENAME TO kept; CREATE VIEW plain AS SELECT * FROM kept");
         },
         true, true, "\"kept\""},
        {"plain without its primary key",
         [](const std::string& p) {
             // The same columns and rows, but nothing keeps the keys unique any more.
             Sql(p,
                 "CREATE TABLE p(key TEXT, type TEXT, value); INSERT INTO p SELECT * FROM plain;"
                 "DROP TABLE plain; ALTER TABLE p RENAME TO plain");
         },
         true, true, "table \"plain\""},
        {"a trigger that aborts writes",
         [](const std::string& p) {
             // Reading is not affected, so the sample is recovered whole; it is updates to plain
             // that would fail.
             Sql(p, "CREATE TRIGGER stop BEFORE UPDATE ON plain BEGIN SELECT RAISE(ABORT, 'no'); END");
         },
         true, true, "trigger \"stop\""},
        {"secure with duplicate keys",
         [](const std::string& p) {
             // Puts each secure row in twice. The copies are equal down to the mac, so recovery
             // gives the same values whichever it takes.
             Sql(p,
                 "CREATE TABLE s(key TEXT, type TEXT, value, mac BLOB); INSERT INTO s SELECT * FROM secure;"
                 "INSERT INTO s SELECT * FROM secure; DROP TABLE secure; ALTER TABLE s RENAME TO secure");
         },
         true, true, "table \"secure\""},
        {"a header marked read-only", [](const std::string& p) { SetByte(p, 18, 3); }, true, true, "header"},
        {"a header of an unsupported format", [](const std::string& p) { SetByte(p, 19, 3); }, false, false,
         "header"},
        // SQLite reports a later schema format as a plain error, as if the file were only busy.
        {"a header of an unsupported schema format", [](const std::string& p) { SetByte(p, 47, 5); }, false,
         false, "names the schema format 5"},
        // Only its low byte is what SQLite reads: the rest still opens.
        {"a schema format beyond any", [](const std::string& p) { SetByte(p, 44, '\x80'); }, true, true,
         "names the schema format 2147483652"},
        {"another program's database",
         [](const std::string& p) {
             // Without the removal, Sql would add the table to the sample save instead of making a
             // new database. The key file stays.
             fs::remove(p);
             Sql(p, "CREATE TABLE notes(text); INSERT INTO notes VALUES('shopping list')");
         },
         false, false, "table \"notes\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        c.spoil(path);
        // Taken before the store opens the file, to compare with what is put aside.
        const std::string spoiled = ReadFileBytes(path);
        // Lives outside the block, because the file is examined after the store in it has been
        // closed.
        std::string aside;
        {
            LogCapture log;
            PreferenceFile file(path);
            // The run goes on with the fresh save, so it counts as persistent in spite of the
            // damage.
            EXPECT_TRUE(file.IsPersistent());
            aside = file.MovedAsidePath();
            ASSERT_FALSE(aside.empty());
            EXPECT_EQ(log.Count("save file " + path + " is damaged"), 1) << FirstLine(log);
            if (c.why != nullptr) {
                EXPECT_EQ(log.Count(c.why), 1) << FirstLine(log);
            }
            EXPECT_EQ(log.Count("moved aside to " + aside), 1);
            ExpectHolds(file, c.plain, c.secure);
            file.Plain().SetInt("fresh", 1);
            ASSERT_TRUE(file.FlushAll());
        }
        // Untouched: nothing was added to it or reset in it before it was moved.
        EXPECT_EQ(ReadFileBytes(aside), spoiled);
        // The file moved aside is the one extra file: no journal and no half-built save may stay
        // behind.
        EXPECT_EQ(Others(), std::vector<std::string>{fs::path(aside).filename().string()});
        // Exactly the three tables of the format: foreign ones such as "notes" or "kept" are not
        // carried over.
        EXPECT_EQ(Query(path, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
                  (std::vector<std::string>{"engine", "plain", "secure"}));
        LogCapture again;
        PreferenceFile reopened(path);
        // The second run must find a sound save. Moving it aside again would mean the recovery had
        // written something the opening check refuses.
        EXPECT_TRUE(reopened.MovedAsidePath().empty());
        EXPECT_TRUE(again.Lines().empty()) << FirstLine(again);
        EXPECT_EQ(reopened.Plain().GetInt("fresh"), 1);
        // The same expectation as in the first run, now read from disk, so the recovered entries
        // were saved as well.
        ExpectHolds(reopened, c.plain, c.secure);
    }
}

TEST_F(SaveFileFaults, WhatWasRecoveredIsSavedAtOnce) {
    // A trigger makes the save unacceptable without touching a row, so each entry can be
    // recovered.
    Sql(path, "CREATE TRIGGER stop BEFORE UPDATE ON plain BEGIN SELECT RAISE(ABORT, 'no'); END");
    LogCapture log;
    { PreferenceFile file(path); }  // the run ends before it saves anything
    // Three plain and five secure entries make eight; Holds looks at four of the five secure ones.
    EXPECT_EQ(log.Count("8 entries recovered (3 plain, 5 secure, 0 engine) into a fresh save"), 1)
        << FirstLine(log);
    // No flush was called in between, so what is found here was written while the save was being
    // opened.
    PreferenceFile reopened(path);
    EXPECT_TRUE(Holds(reopened).plain);
    EXPECT_TRUE(Holds(reopened).secure);
}

// Given the keys its format defines, a damaged save is recovered with those only, and with the
// engine's own entries (also where saves before the engine table kept the clock's time).
TEST_F(SaveFileFaults, ARecoveredSaveKeepsOnlyTheKeysOfItsFormat) {
    {
        // Opened without a key format, so the stray entries are accepted and reach the disk.
        PreferenceFile file(path);
        file.Plain().SetInt("stray", 1);
        file.Secure().SetInt("stray", 2);
        // The clock's key gets 5 in secure and 6 in engine, so the checks below can tell which
        // storage each value came from.
        file.Secure().SetString(TrustedClock::DefaultKey, "5");
        file.EngineState().SetString(TrustedClock::DefaultKey, "6");
        file.EngineState().SetInt("stray", 3);
        ASSERT_TRUE(file.FlushAll());
    }
    Sql(path, "CREATE TRIGGER stop BEFORE UPDATE ON plain BEGIN SELECT RAISE(ABORT, 'no'); END");
    // std::less<> lets contains take a string_view without building a string for each lookup.
    const std::set<std::string, std::less<>> plainKeys = {"ZUNO_World_Cycle", "ZUNO_Setting_AudioMusicVolume",
                                                          "ZUNO_Time_DailyReward"};
    // One test for plain keys, one for secure keys. The clock's key passes neither and must still
    // be kept, as an entry of the engine's own.
    const SaveKeyFormat format = {[&](std::string_view key) { return plainKeys.contains(key); },
                                  [](std::string_view key) {
                                      return key.starts_with("ZUNO_Player_") || key == "MOSSWICK-HOLLOW" ||
                                             key == "DataVersion";
                                  }};
    LogCapture log;
    PreferenceFile file(path, PreferenceFile::Options{}, format);
    // Of 13 entries 10 are kept: 3 plain, 5 secure plus the clock's old entry, and 1 engine. The
    // three left out are listed by storage and key.
    EXPECT_EQ(log.Count("10 entries recovered (3 plain, 6 secure, 1 engine) into a fresh save; 3 entries whose keys "
                        "the save does not define are left out (plain \"stray\", secure \"stray\", engine \"stray\")"),
              1)
        << FirstLine(log);
    EXPECT_TRUE(Holds(file).plain);
    EXPECT_TRUE(Holds(file).secure);
    EXPECT_EQ(file.Secure().GetString(TrustedClock::DefaultKey), "5");
    EXPECT_EQ(file.EngineState().GetString(TrustedClock::DefaultKey), "6");
    // Asks the database directly, so the stray keys are shown to be gone from the file and not
    // merely hidden by the store.
    EXPECT_EQ(Query(path, "SELECT key FROM plain WHERE key = 'stray' UNION ALL SELECT key FROM secure WHERE key = "
                          "'stray' UNION ALL SELECT key FROM engine WHERE key = 'stray'"),
              std::vector<std::string>{});
}

// Here the obstacle lies outside the save's contents, so the file must not be moved or changed.
// The run works from memory, says so once, and the save opens whole when the obstacle is gone.
TEST_F(SaveFileFaults, ASaveThatCannotBeUsedNowIsLeftAsItIs) {
    struct Case {
        const char* name;
        // Makes the save unusable; what it returns undoes that.
        std::function<std::function<void()>(const std::string&)> block;
        // The cause the single log line has to name.
        const char* why;
    };
    // The save's file goes through a failing file layer while the block lasts.
    const auto failing = [](FailingVfs::Fault fault) {
        // Captures the fault by value, because the returned function runs after the call to
        // failing has ended.
        return [fault](const std::string& p) -> std::function<void()> {
            // A shared pointer and not a unique one, since std::function needs a callable that can
            // be copied.
            auto vfs = std::make_shared<FailingVfs>(p, fault);
            // After block returns, the undo function holds the last reference, so the failing
            // layer lasts until undo runs. The lambda is mutable because reset changes its
            // captured pointer.
            return [vfs]() mutable { vfs.reset(); };
        };
    };
    const std::vector<Case> cases = {
        {"held by another program",
         [](const std::string& p) -> std::function<void()> {
             sqlite3* other = nullptr;
             sqlite3_open(p.c_str(), &other);
             // The exclusive transaction holds the lock for as long as this connection is open, so
             // closing it is left to undo.
             sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
             return [other] {
                 sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
                 sqlite3_close(other);
             };
         },
         "locked"},
        {"reads fail", failing(FailingVfs::Fault::Reads), "disk I/O error"},
        {"read-only by permission", failing(FailingVfs::Fault::ReadOnly), "the file is read-only"},
        {"cannot be opened", failing(FailingVfs::Fault::Open), "unable to open"},
        {"its key file is a folder",
         [](const std::string& p) -> std::function<void()> {
             const std::string key = PreferenceFile::KeyPath(p);
             // The real key is parked under another name and a folder with a copy inside takes its
             // place, which makes the folder one that is not empty.
             fs::rename(key, key + ".kept");
             fs::create_directory(key);
             fs::copy_file(key + ".kept", key + "/inside");
             return [key] {
                 // The folder has to go first, as a file cannot be renamed over a directory.
                 fs::remove_all(key);
                 fs::rename(key + ".kept", key);
             };
         },
         "is a folder, not a key file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        const std::string before = ReadFileBytes(path);
        std::function<void()> undo = c.block(path);
        // Listed after the block is in place, since the block may itself add files, such as the
        // parked key.
        const std::vector<std::string> files = FilesIn(dir.Path());
        {
            LogCapture log;
            // A busy timeout of 20 ms lets the case with the locked file give up quickly.
            PreferenceFile file(path, PreferenceFile::Options{.durable = true, .busyTimeoutMs = 20});
            EXPECT_FALSE(file.IsPersistent());
            EXPECT_TRUE(file.MovedAsidePath().empty());
            EXPECT_EQ(log.Count("is left as it is and progress is not saved this run"), 1);
            EXPECT_EQ(log.Count(c.why), 1) << FirstLine(log);
            EXPECT_EQ(log.Lines().size(), 1u);
            // Differs from the sample's 1, so if it reached the file, the checks after undo would
            // see it.
            file.Plain().SetInt("ZUNO_World_Cycle", 0);
            // Reports success although nothing goes to disk: in a run known not to save, a flush
            // is no new failure and adds no second line.
            EXPECT_TRUE(file.FlushAll());
            EXPECT_EQ(log.Lines().size(), 1u);
        }
        EXPECT_EQ(FilesIn(dir.Path()), files);
        // Must come before the save is opened again, which would otherwise meet the same obstacle.
        undo();
        EXPECT_EQ(ReadFileBytes(path), before);
        PreferenceFile reopened(path);
        EXPECT_TRUE(Holds(reopened).plain);
        EXPECT_TRUE(Holds(reopened).secure);
    }
}

// Whatever sits at the path and is not a regular file is left there, and the run goes on without
// saving. Unlike a damaged save, it is neither moved aside nor replaced.
TEST_F(SaveFileFaults, APathThatIsNoSaveFileIsRefusedAndNothingIsMovedOrCreatedThere) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;  // false: cannot be made here
        // The words the log uses for what was found at the path.
        const char* kind;
    };
    const std::vector<Case> cases = {
        {"a folder",
         [](const std::string& p) {
             // The file inside lets the end of the loop show that the folder's contents survived.
             fs::create_directory(p);
             WriteFileBytes(p + "/photo.png", "picture");
             return true;
         },
         "a folder"},
        {"a named pipe", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; }, "a named pipe"},
        {"a socket",
         [](const std::string& p) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Copies at most one byte less than the field holds; the address was zeroed above, so
             // the text stays terminated.
             std::strncpy(address.sun_path, p.c_str(), sizeof address.sun_path - 1);
             const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             // Closing the descriptor does not remove the socket's name from the folder, so the
             // path still leads to a socket.
             close(fd);
             return bound;
         },
         "a socket"},
        {"a device",
         [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         "a device"},
        {"a link to a save",
         [](const std::string& p) {
             // The target is a good save, so the refusal must be about the link and not about what
             // it leads to.
             fs::create_symlink(fs::path(p).parent_path() / "elsewhere" / "save.db", p);
             return true;
         },
         "a symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the folder without writing a sample, because the path has to be free for the case
        // to make its own object there.
        for (const auto& name : FilesIn(dir.Path())) fs::remove_all(dir.File(name));
        // A save elsewhere, which a link may point at.
        const std::string elsewhere = dir.File("elsewhere/save.db");
        WriteSample(elsewhere);
        const std::string saved = ReadFileBytes(elsewhere);
        // Making a device usually needs privileges the test may not have. Such a case is noted and
        // skipped, not failed.
        if (!c.make(path)) {
            std::printf("[ note     ] %s cannot be made here; case skipped\n", c.name);
            continue;
        }
        const std::vector<std::string> files = FilesIn(dir.Path());
        LogCapture log;
        {
            PreferenceFile file(path);
            EXPECT_FALSE(file.IsPersistent());
            EXPECT_EQ(log.Count("save path " + path + " is " + c.kind + ", not a save file"), 1)
                << FirstLine(log);
            EXPECT_EQ(log.Lines().size(), 1u);
            // Had the store followed the link, this write would change the save elsewhere, which
            // is compared below.
            file.Secure().SetInt("ZUNO_Player_Money_0", 1);
            EXPECT_TRUE(file.FlushAll());
        }
        EXPECT_EQ(FilesIn(dir.Path()), files);
        EXPECT_EQ(ReadFileBytes(elsewhere), saved);
        // symlink_status looks at the path itself and does not follow links, so this applies to
        // the folder case alone.
        if (fs::is_directory(fs::symlink_status(path))) {
            EXPECT_EQ(ReadFileBytes(path + "/photo.png"), "picture");
        }
    }
}

// A file this short holds no progress worth keeping, so it becomes a new save without a log line
// or a copy, unlike the 5000 bytes of 'z' that are moved aside in the damage cases.
TEST_F(SaveFileFaults, AFileOfNoOrOneByteIsReusedInPlace) {
    for (const std::string& bytes : {std::string(), std::string("x")}) {
        SCOPED_TRACE(bytes.size());
        // Removes the key as well, so the run starts without one and the list of files below shows
        // that it made a new key.
        for (const auto& name : FilesIn(dir.Path())) fs::remove_all(dir.File(name));
        WriteFileBytes(path, bytes);
        {
            LogCapture log;
            PreferenceFile file(path);
            EXPECT_TRUE(file.IsPersistent());
            EXPECT_TRUE(file.MovedAsidePath().empty());
            EXPECT_TRUE(log.Lines().empty()) << FirstLine(log);
            file.Secure().SetInt("ZUNO_Player_Money_0", 9);
            ASSERT_TRUE(file.FlushAll());
        }
        // Compares the full list, so a copy kept aside would fail it.
        EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"save.db", "save.db.key"}));
        EXPECT_EQ(PreferenceFile(path).Secure().GetInt("ZUNO_Player_Money_0"), 9);
    }
}

// Without the right key the secure entries cannot be checked, so nothing is taken over, not even
// plain entries. The save is put aside whole, and the run begins with an empty one and a usable
// key.
TEST_F(SaveFileFaults, ASaveWhoseKeyDoesNotFitIsKeptAsideWholeAndAFreshOneStarted) {
    struct Case {
        const char* name;
        // Gets the path of the key file; the save itself stays untouched in these cases.
        std::function<void(const std::string& key)> spoil;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"gone", [](const std::string& key) { fs::remove(key); }, "its key file is gone"},
        {"damaged", [](const std::string& key) { WriteFileBytes(key, std::string(31, 'k')); },
         "its key file was damaged"},
        {"another save's",
         [](const std::string& key) {
             // Opening a store in another folder is enough to create a valid key there. The inner
             // braces close that store before its key is copied.
             TempDir other;
             { PreferenceFile file(other.File("save.db")); }
             // copy_file refuses to replace an existing file unless told to.
             fs::remove(key);
             fs::copy_file(PreferenceFile::KeyPath(other.File("save.db")), key);
         },
         "belongs to another save"},
        // Even one that points at the right key: a link can be turned to any file.
        {"a symbolic link",
         [](const std::string& key) {
             // The link leads to the very key that fits, so a refusal can only be about its being
             // a link.
             fs::rename(key, key + ".real");
             fs::create_symlink(key + ".real", key);
         },
         "its key file was a symbolic link, which is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        const std::string before = ReadFileBytes(path);
        const std::string key = PreferenceFile::KeyPath(path);
        c.spoil(key);
        {
            LogCapture log;
            PreferenceFile file(path);
            ASSERT_FALSE(file.MovedAsidePath().empty());
            EXPECT_EQ(ReadFileBytes(file.MovedAsidePath()), before);
            EXPECT_EQ(log.Count("save file " + path + " was signed with a key that is gone"), 1);
            EXPECT_EQ(log.Count(c.reason), 1) << FirstLine(log);
            // The cause is given once for the whole save, not again as a complaint about each
            // secure entry.
            EXPECT_EQ(log.Count("failed its integrity check"), 0);
            EXPECT_FALSE(file.Secure().HasKey("MOSSWICK-HOLLOW"));
            EXPECT_FALSE(file.Plain().HasKey("ZUNO_World_Cycle"));
            file.Secure().SetInt("ZUNO_Player_Money_0", 7);
            ASSERT_TRUE(file.FlushAll());
        }
        // Looks at the path without following links, so a symbolic link left in place would fail
        // here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(key)));
        // The next runs keep what this one saved.
        for (int run = 0; run < 2; ++run) {
            // A new capture for each run, so each of them has to open without a word.
            LogCapture log;
            PreferenceFile next(path);
            EXPECT_TRUE(next.MovedAsidePath().empty());
            EXPECT_TRUE(log.Lines().empty()) << FirstLine(log);
            EXPECT_EQ(next.Secure().GetInt("ZUNO_Player_Money_0"), 7);
        }
    }
}

// The save is sound when opened and is damaged while the run is on. The flush has to notice, put
// the damaged file aside and write the run's whole state, not just the pending changes, to a fresh
// save.
TEST_F(SaveFileFaults, ASaveFoundDamagedWhileSavingIsKeptAsideAndTheRunSavedToAFreshOne) {
    AddFiller(path);
    // Opened after the filler is in and before the damage, so the run has read the entries it must
    // later save.
    PreferenceFile file(path);
    ASSERT_TRUE(file.IsPersistent());
    // Behind the game's back the plain table's pages are overwritten, and the file's change counter
    // moved on so that SQLite reads them again.
    std::string bytes = ReadFileBytes(path);
    // Leaves the first 4096 bytes, header included, so the file still looks like a database.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = '\x5A';
    // Byte 27 is the lowest of the change counter's four. Any different value will do: SQLite
    // compares it with the one it remembers, and without the change it could go on using pages it
    // had cached.
    bytes[27] = static_cast<char>(bytes[27] + 1);
    WriteFileBytes(path, bytes);

    file.Plain().SetInt("ZUNO_World_Cycle", 0);
    file.Secure().SetInt("ZUNO_Player_Money_0", 75);
    LogCapture log;
    // Counts as a success because the changes did reach the disk, though in another file.
    ASSERT_TRUE(file.FlushAll());
    ASSERT_FALSE(file.MovedAsidePath().empty());
    // The failed attempt to save must not have changed the damaged file.
    EXPECT_EQ(ReadFileBytes(file.MovedAsidePath()), bytes);
    EXPECT_EQ(
        log.Count("save file " + path + " is damaged (database disk image is malformed); moved aside to " +
                  file.MovedAsidePath()),
        1)
        << FirstLine(log);
    // Later saves go on into the fresh file.
    file.Plain().SetInt("later", 2);
    ASSERT_TRUE(file.FlushAll());

    LogCapture again;
    PreferenceFile next(path);
    EXPECT_TRUE(again.Lines().empty()) << FirstLine(again);
    EXPECT_EQ(next.Plain().GetInt("ZUNO_World_Cycle", -1), 0);
    EXPECT_EQ(next.Plain().GetInt("later"), 2);
    // The rows on disk were overwritten, so these 200 characters come from what the running store
    // held.
    EXPECT_EQ(next.Plain().GetString("filler7").size(), 200u);
    // 75 was pending when the damage was found; Money_1 was not touched in this run and must still
    // come through.
    EXPECT_EQ(next.Secure().GetInt("ZUNO_Player_Money_0"), 75);
    EXPECT_EQ(next.Secure().GetInt("ZUNO_Player_Money_1"), 60);
}

TEST_F(SaveFileFaults, ACopyKeptAsideHoldsTheSaveAsCommitted) {
    PreferenceFile file(path);
    file.Plain().SetInt("ZUNO_World_Cycle", 0);  // pending: not part of the copy
    LogCapture log;
    // The argument is the end of a sentence: the log puts it after the word "before".
    ASSERT_TRUE(file.KeepCopyAside("defaults are written over it"));
    const std::string copy = file.CopiedAsidePath();
    // The copy sits next to the save, under the save's name with an added ending.
    ASSERT_NE(copy.find(path + ".corrupt-"), std::string::npos) << copy;
    EXPECT_EQ(log.Count("a copy of save file " + path + " is kept aside as " + copy +
                        " before defaults are written over it"),
              1);
    // Saves the 0 after the copy was made. The copy must still hold the sample's 1, which Holds
    // checks below.
    ASSERT_TRUE(file.FlushAll());
    // The copy opens as a save of its own, with the same key.
    fs::copy_file(PreferenceFile::KeyPath(path), PreferenceFile::KeyPath(copy));
    PreferenceFile kept(copy);
    EXPECT_TRUE(kept.MovedAsidePath().empty());
    EXPECT_TRUE(Holds(kept).plain);
    EXPECT_TRUE(Holds(kept).secure);

    // Before the first save there is nothing to copy.
    PreferenceFile fresh(dir.File("new.db"));
    // Having nothing to copy is a success, and the empty path tells the caller that no copy
    // exists.
    EXPECT_TRUE(fresh.KeepCopyAside("defaults are written over it"));
    EXPECT_TRUE(fresh.CopiedAsidePath().empty());
}

}  // namespace
}  // namespace engine

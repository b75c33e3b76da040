// Behaviour both saves share, the one in memory and the SQLite file, run against each.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PreferenceFile.h"

namespace engine {
namespace {

// Runs the same expectations against two kinds of preference store: the test parameter is a pair
// of functions, one that opens a store in the test's directory and one that turns it into what a
// restarted run would find. A test writes through the plain, secure and engine storages, flushes,
// calls Reopen and reads back, and whatever was not flushed by then is expected to be lost. Write,
// Read and SameValue carry one table of typed values through that path. The tests after the
// instantiation drive the memory store directly, because they need its commit list, its switch for
// failing commits and its tampering calls.
struct Backend {
    const char* name;
    // The directory matters to the file backend, which puts save.db in it; the memory backend
    // ignores it. Whatever name open uses, reopen has to use too, or the restart would find an
    // empty store.
    std::function<std::unique_ptr<PreferenceStore>(const TempDir&)> open;
    // What the next run of the game finds: the same store after a restart.
    std::function<std::unique_ptr<PreferenceStore>(std::unique_ptr<PreferenceStore>, const TempDir&)> reopen;
};

// Both functions ignore the directory. The restart hands back the same object after Reload, so a
// test's pointer still leads to what was committed before.
const Backend MemoryBackend{"Memory",
                            [](const TempDir&) { return std::make_unique<MemoryPreferenceStore>(); },
                            [](std::unique_ptr<PreferenceStore> store, const TempDir&) {
                                // The cast holds because a store reaches this function only from
                                // the open function above, which makes a MemoryPreferenceStore.
                                static_cast<MemoryPreferenceStore&>(*store).Reload();
                                return store;
                            }};

const Backend FileBackend{
    "File", [](const TempDir& dir) { return std::make_unique<PreferenceFile>(dir.File("save.db")); },
    [](std::unique_ptr<PreferenceStore> store, const TempDir& dir) -> std::unique_ptr<PreferenceStore> {
        // The old store is destroyed before the new one opens the same path. Without this line the
        // parameter would live until the return is done, and two stores would have the file open
        // at once.
        store.reset();
        return std::make_unique<PreferenceFile>(dir.File("save.db"));
    }};

// gtest builds a new fixture for each test and each backend, so every test begins with a directory
// and a store of its own.
class PreferenceStoreTest : public testing::TestWithParam<Backend> {
protected:
    // Ownership goes into the backend and comes back, possibly as another object. A reference
    // taken from store->Plain() or its siblings before this call must not be used after it, since
    // the file backend destroys the old store.
    void Reopen() { store = GetParam().reopen(std::move(store), dir); }

    // Must stay above store: members are built in this order and destroyed in reverse, so the
    // store can open inside the directory and is closed before the directory object goes.
    TempDir dir;
    // GetParam() may be called this early because gtest sets the parameter before it constructs
    // the fixture.
    std::unique_ptr<PreferenceStore> store = GetParam().open(dir);
};

// Writes through the typed setter of the value's type; false when that storage has no such type.
template <class Storage>
bool Write(Storage& storage, const std::string& key, const PreferenceValue& value) {
    // The switch picks the setter from the alternative the value holds, so the std::get in each
    // branch cannot meet another type.
    switch (TypeOf(value)) {
        case PreferenceType::Int:
            storage.SetInt(key, std::get<std::int32_t>(value));
            return true;
        case PreferenceType::Float:
            storage.SetFloat(key, std::get<float>(value));
            return true;
        case PreferenceType::String:
            storage.SetString(key, std::get<std::string>(value));
            return true;
        case PreferenceType::Bool:
            // The check is made at compile time because the plain storage's type has no bool
            // setter to compile against. It compares the static type, so callers must pass the
            // interface reference that Secure() or EngineState() returns, not a derived class.
            if constexpr (std::is_same_v<Storage, ISecurePreferenceStorage>) {
                storage.SetBool(key, std::get<bool>(value));
                return true;
            }
            // Tells the caller that nothing was written, so that it does not expect to read the
            // key back.
            return false;
    }
    return false;
}

// Reads through the typed getter, with a default that no case uses.
template <class Storage>
PreferenceValue Read(Storage& storage, const std::string& key, PreferenceType type) {
    // The caller names the type it expects. An entry that came back with another type would give
    // the getter's default, which then fails the comparison.
    switch (type) {
        case PreferenceType::Int:
            // A lost int comes back as 424242, which differs from the int cases 0, -1, min and
            // max; the float and string defaults work in the same way.
            return storage.GetInt(key, 424242);
        case PreferenceType::Float:
            return storage.GetFloat(key, 424242.0f);
        case PreferenceType::String:
            return storage.GetString(key, "<default>");
        case PreferenceType::Bool:
            if constexpr (std::is_same_v<Storage, ISecurePreferenceStorage>)
                return storage.GetBool(key, false);
            // The round trip does not get here for the plain storage, as Write has already turned
            // its bool cases away.
            return false;
    }
    return false;
}

// Floats compare by their bits, so -0.0 differs from 0.0 and a NaN equals a NaN.
std::string Describe(const PreferenceValue& v) {
    switch (TypeOf(v)) {
        case PreferenceType::Int:
            return "int " + std::to_string(std::get<std::int32_t>(v));
        case PreferenceType::Bool:
            return std::get<bool>(v) ? "bool true" : "bool false";
        case PreferenceType::Float: {
            // NaN is tested before the bits are printed, because many bit patterns are NaN and
            // they have to give one description. For the rest the bits decide: 0.0f prints as 0
            // and -0.0f as 2147483648, though == calls the two equal.
            const float f = std::get<float>(v);
            return std::isnan(f) ? "float nan"
                                 : "float bits " + std::to_string(std::bit_cast<std::uint32_t>(f));
        }
        case PreferenceType::String:
            // Gives the length and not the text, since one case is 100000 bytes long and would
            // flood a failure message. Strings are therefore not compared through this function.
            return "string of " + std::to_string(std::get<std::string>(v).size()) + " bytes";
    }
    return "?";
}

// Two floats are equal when their descriptions are. Other pairs use the variant's own ==, which is
// false when the alternatives differ, so an int 1 does not pass for a bool true.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (TypeOf(a) == PreferenceType::Float && TypeOf(b) == PreferenceType::Float)
        return Describe(a) == Describe(b);
    return a == b;
}

struct ValueCase {
    // Goes into the failure message, because the keys are just numbered.
    const char* name;
    PreferenceValue value;
};

// Hands out a reference to a static table, so the ValueCase pointers the round trip keeps stay
// valid through the whole test.
const std::vector<ValueCase>& ValueCases() {
    // The values sit at the edges of each type. 0x007FFFFF has a zero exponent and a full
    // mantissa, one step below the smallest normal float 0x00800000; 16777218 is 2^24 + 2, as
    // floats up there are 2 apart. The string with a nul passes its length 3, because the
    // constructor from a bare literal would stop after "a".
    static const std::vector<ValueCase> cases = {
        {"int zero", std::int32_t{0}},
        {"int negative", std::int32_t{-1}},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"bool true", true},
        {"bool false", false},
        {"float tenth", 0.1f},
        {"float one", 1.0f},
        {"float negative zero", -0.0f},
        {"float smallest denormal", std::numeric_limits<float>::denorm_min()},
        {"float largest denormal", std::bit_cast<float>(std::uint32_t{0x007FFFFF})},
        {"float smallest normal", std::numeric_limits<float>::min()},
        {"float max", std::numeric_limits<float>::max()},
        {"float lowest", std::numeric_limits<float>::lowest()},
        {"float above 2^24", 16777218.0f},
        {"float third", 1.0f / 3.0f},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float minus infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"string empty", std::string()},
        {"string plain", std::string("ON")},
        {"string unicode", std::string("Fée ✓ 妖精")},
        {"string with nul", std::string("a\0b", 3)},
        {"string like sql", std::string("'); DROP TABLE plain; --")},
        {"string long", std::string(100000, 'x')},
    };
    return cases;
}

// Each case is written under one key in the three storages, saved and read after a restart. The
// plain storage has a list of its own, shorter by the bool cases.
TEST_P(PreferenceStoreTest, TypedValuesRoundTripThroughEveryStorage) {
    int n = 0;
    std::vector<std::pair<std::string, const ValueCase*>> plainKeys, secureKeys;
    for (const ValueCase& c : ValueCases()) {
        const std::string key = "key_" + std::to_string(n++);
        // Plain keeps only the keys it accepted, whereas a refusal by secure or engine below ends
        // the test.
        if (Write(store->Plain(), key, c.value)) plainKeys.emplace_back(key, &c);
        ASSERT_TRUE(Write(store->Secure(), key, c.value));
        ASSERT_TRUE(Write(store->EngineState(), key, c.value));
        secureKeys.emplace_back(key, &c);
    }
    // Has to come before Reopen, which would otherwise drop every one of these writes.
    ASSERT_TRUE(store->FlushAll());
    // Starts after the writes, so it hears the restart and the reads alone.
    LogCapture log;
    Reopen();
    for (const auto& [key, c] : plainKeys) {
        // Reads with the type of the expected value, so a stored type that changed on the way
        // shows up as a wrong value.
        const PreferenceValue back = Read(store->Plain(), key, TypeOf(c->value));
        EXPECT_TRUE(SameValue(back, c->value)) << "plain " << c->name << ": " << Describe(back);
    }
    for (const auto& [key, c] : secureKeys) {
        const PreferenceValue back = Read(store->Secure(), key, TypeOf(c->value));
        EXPECT_TRUE(SameValue(back, c->value)) << "secure " << c->name << ": " << Describe(back);
        const PreferenceValue engineBack = Read(store->EngineState(), key, TypeOf(c->value));
        EXPECT_TRUE(SameValue(engineBack, c->value)) << "engine " << c->name << ": " << Describe(engineBack);
    }
    // An entry read as another type or failing its integrity check would have logged a line, so
    // silence shows that neither happened.
    EXPECT_TRUE(log.Lines().empty());
}

// Quotes, SQL text, a placeholder, an embedded nul, non-Latin letters and no characters at all
// must work as keys, each leading to its own entry.
TEST_P(PreferenceStoreTest, UnusualKeysAreKeysLikeAnyOther) {
    const std::vector<std::string> keys = {"",
                                           "ZUNO_World_Area_0_HumanCharacter_10_AreaPosition_X",
                                           "a'; DELETE FROM secure; --",
                                           "a'); DROP TABLE engine; --",
                                           "ключ",
                                           std::string("k\0z", 3),
                                           "?1"};
    // The number stored tells both key and storage: key 2 holds 2 in plain, 102 in secure and 202
    // in engine. Two keys that fell together or storages that were mixed up would give a wrong
    // number.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store->Plain().SetInt(keys[i], static_cast<int>(i));
        store->Secure().SetInt(keys[i], static_cast<int>(i) + 100);
        store->EngineState().SetInt(keys[i], static_cast<int>(i) + 200);
    }
    ASSERT_TRUE(store->FlushAll());
    Reopen();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->Plain().GetInt(keys[i], -1), static_cast<int>(i)) << i;
        EXPECT_EQ(store->Secure().GetInt(keys[i], -1), static_cast<int>(i) + 100) << i;
        EXPECT_EQ(store->EngineState().GetInt(keys[i], -1), static_cast<int>(i) + 200) << i;
    }
    // If a key were cut at its nul, "k\0z" would have been saved as "k".
    EXPECT_FALSE(store->Plain().HasKey("k"));
}

// One key is held as an int, a string and a bool at once, so storages that shared entries would
// show it by value as well as by presence.
TEST_P(PreferenceStoreTest, TheStoragesAreSeparate) {
    store->Plain().SetInt("shared", 1);
    // Checked before the flush, since pending writes must be kept apart as much as saved ones.
    EXPECT_FALSE(store->Secure().HasKey("shared"));
    EXPECT_FALSE(store->EngineState().HasKey("shared"));
    store->Secure().SetString("shared", "secure");
    store->EngineState().SetBool("shared", true);
    // Exists in one storage alone, to show after the restart that saving did not spread it to the
    // other two.
    store->EngineState().SetInt("engine only", 5);
    ASSERT_TRUE(store->FlushAll());
    Reopen();
    EXPECT_EQ(store->Plain().GetInt("shared"), 1);
    EXPECT_EQ(store->Secure().GetString("shared"), "secure");
    EXPECT_TRUE(store->EngineState().GetBool("shared"));
    EXPECT_FALSE(store->Plain().HasKey("engine only"));
    EXPECT_FALSE(store->Secure().HasKey("engine only"));
    // Deleting from one leaves the others be.
    store->EngineState().DeleteKey("shared");
    ASSERT_TRUE(store->FlushAll());
    // The second restart shows that the deletion itself was saved, and saved for the engine
    // storage alone.
    Reopen();
    EXPECT_FALSE(store->EngineState().HasKey("shared"));
    EXPECT_EQ(store->Secure().GetString("shared"), "secure");
}

// Reads see pending writes straight away, but a restart finds just the storages that were flushed.
// Secure is left unflushed on purpose.
TEST_P(PreferenceStoreTest, WritesAreSeenAtOnceButKeptOnlyOnceFlushed) {
    store->Plain().SetFloat("volume", 0.5f);
    store->Secure().SetInt("coins", 7);
    store->EngineState().SetInt("latest", 9);
    EXPECT_TRUE(store->Plain().HasKey("volume"));
    EXPECT_EQ(store->Secure().GetInt("coins"), 7);
    EXPECT_EQ(store->EngineState().GetInt("latest"), 9);
    EXPECT_TRUE(store->HasPendingChanges());
    // Each storage's flush commits its own writes only.
    ASSERT_TRUE(store->Plain().Flush());
    EXPECT_TRUE(store->HasPendingChanges());
    ASSERT_TRUE(store->EngineState().Flush());
    // Plain and engine are committed by now, so the secure "coins" is what is still pending.
    EXPECT_TRUE(store->HasPendingChanges());
    Reopen();
    EXPECT_EQ(store->Plain().GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->EngineState().GetInt("latest"), 9);
    // The restart dropped this write, and the store must no longer count it as pending either.
    EXPECT_FALSE(store->Secure().HasKey("coins"));
    EXPECT_FALSE(store->HasPendingChanges());

    // The engine's state alone keeps a save pending.
    store->EngineState().SetInt("latest", 10);
    EXPECT_TRUE(store->HasPendingChanges());
    ASSERT_TRUE(store->FlushAll());
    EXPECT_FALSE(store->HasPendingChanges());
}

// A deletion behaves like a write: reads see it at once, and a flush makes it last.
TEST_P(PreferenceStoreTest, DeletedKeysAreGoneAndStayGone) {
    store->Plain().SetInt("a", 1);
    store->Plain().SetInt("b", 2);
    store->Secure().SetBool("c", true);
    ASSERT_TRUE(store->FlushAll());
    store->Plain().DeleteKey("a");
    store->Secure().DeleteKey("c");
    // Deleting an unknown key is allowed and must not make the flush below fail.
    store->Plain().DeleteKey("never-there");
    EXPECT_FALSE(store->Plain().HasKey("a"));
    // With the key gone, the getter gives the caller's default and not the committed 1.
    EXPECT_EQ(store->Plain().GetInt("a", -1), -1);
    // Deleted, then written again in the same save: the write wins.
    store->Plain().DeleteKey("b");
    store->Plain().SetInt("b", 3);
    ASSERT_TRUE(store->FlushAll());
    Reopen();
    EXPECT_FALSE(store->Plain().HasKey("a"));
    EXPECT_FALSE(store->Secure().HasKey("c"));
    EXPECT_EQ(store->Plain().GetInt("b"), 3);
}

// The keys under a prefix are the storage's as it reads now: pending writes and deletions count,
// committed deletions leave nothing behind, and a new run finds the same.
TEST_P(PreferenceStoreTest, TheKeysUnderAPrefixAreFoundInKeyOrder) {
    // Copies each key into a string, so the list does not depend on how long the view handed to
    // the callback lasts. It goes through the store member at each call and so keeps working after
    // Reopen has replaced the object.
    const auto under = [&](std::string_view prefix) {
        std::vector<std::string> keys;
        store->Plain().ForEachKeyStartingWith(prefix, [&](std::string_view key) { keys.emplace_back(key); });
        return keys;
    };
    // Written out of order on purpose. "list" and "lis" are shorter than the prefix "list_" and
    // must not match it.
    for (const char* key : {"list_2", "list_10", "list", "lis", "list_1", "other_1"}) store->Plain().SetInt(key, 1);
    store->Secure().SetInt("list_3", 1);
    // The order is that of the characters, not of the numbers: "list_10" comes before "list_2"
    // because '1' is less than '2'. The secure "list_3" does not appear.
    EXPECT_EQ(under("list_"), (std::vector<std::string>{"list_1", "list_10", "list_2"}));
    ASSERT_TRUE(store->FlushAll());
    store->Plain().DeleteKey("list_10");
    // The deletion is still pending here and already hides a key that has been committed.
    EXPECT_EQ(under("list_"), (std::vector<std::string>{"list_1", "list_2"}));
    ASSERT_TRUE(store->FlushAll());
    store->Plain().SetInt("list_0", 1);
    // "list_0" is pending while the other two are committed, so the two sources must be merged in
    // order; adding pending keys at the end would put it last.
    EXPECT_EQ(under("list_"), (std::vector<std::string>{"list_0", "list_1", "list_2"}));
    // Each key starts with the empty prefix, so this lists the whole plain storage.
    EXPECT_EQ(under(""), (std::vector<std::string>{"lis", "list", "list_0", "list_1", "list_2", "other_1"}));
    EXPECT_EQ(under("nothing"), std::vector<std::string>{});
    ASSERT_TRUE(store->FlushAll());
    Reopen();
    EXPECT_EQ(under("list_"), (std::vector<std::string>{"list_0", "list_1", "list_2"}));
}

// Nothing is converted: the int 1 read as a float gives the default 2.5, and the string "1" read
// as an int gives 9.
TEST_P(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefaultWithOneLogLine) {
    store->Plain().SetInt("ZUNO_World_Cycle", 1);
    store->Secure().SetBool("flag", true);
    store->EngineState().SetString("latest", "1");
    LogCapture log;
    EXPECT_EQ(store->Plain().GetFloat("ZUNO_World_Cycle", 2.5f), 2.5f);
    EXPECT_EQ(store->Plain().GetString("ZUNO_World_Cycle", "x"), "x");
    EXPECT_EQ(store->Secure().GetInt("flag", 9), 9);
    EXPECT_EQ(store->EngineState().GetInt("latest", 9), 9);
    EXPECT_EQ(store->EngineState().GetInt("latest", 9), 9);
    // HasKey asks whether the entry exists, whatever its type.
    EXPECT_TRUE(store->Plain().HasKey("ZUNO_World_Cycle"));
    // One line per key, not per read: this key was misread as a float and as a string, and
    // "latest" twice as an int.
    EXPECT_EQ(log.Count("\"ZUNO_World_Cycle\""), 1);
    EXPECT_EQ(log.Count("\"flag\""), 1);
    EXPECT_EQ(log.Count("engine key \"latest\" holds string, read as int"), 1);
    // The failed reads left the entry as it was.
    EXPECT_EQ(store->Plain().GetInt("ZUNO_World_Cycle"), 1);
}

TEST_P(PreferenceStoreTest, ANaNIsKeptAsANaN) {
    // A NaN with its sign bit and extra payload bits set. The promise tested is only that a NaN
    // comes back, not the same bits.
    store->Plain().SetFloat("f", std::bit_cast<float>(std::uint32_t{0xFFC01234}));
    ASSERT_TRUE(store->FlushAll());
    Reopen();
    EXPECT_TRUE(std::isnan(store->Plain().GetFloat("f")));
}

// Runs each TEST_P once per backend. The last argument makes the name the end of the test's name,
// so Backend::name must be unique and use characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest, testing::Values(MemoryBackend, FileBackend),
                         [](const testing::TestParamInfo<Backend>& param) {
                             return std::string(param.param.name);
                         });

// What only the memory store shows directly: which commits happened, and a failed one.
TEST(MemoryPreferenceStore, FlushesCommitInTheOrderAskedAndFlushAllCommitsOnce) {
    MemoryPreferenceStore store;
    store.Secure().SetInt("coins", 1);
    store.Plain().SetInt("cycle", 1);
    store.EngineState().SetInt("latest", 1);
    // Secure goes first, so the list below must follow the order of the calls and not a fixed
    // order of storages.
    ASSERT_TRUE(store.Secure().Flush());
    ASSERT_TRUE(store.Plain().Flush());
    ASSERT_TRUE(store.EngineState().Flush());
    // Nothing pending: no commit at all.
    ASSERT_TRUE(store.FlushAll());
    store.Secure().SetInt("coins", 2);
    store.Plain().SetInt("cycle", 0);
    // One commit for two storages. Its entry reads "plain+secure" although secure was written
    // first.
    ASSERT_TRUE(store.FlushAll());
    store.EngineState().SetInt("latest", 2);
    store.Plain().SetInt("cycle", 1);
    ASSERT_TRUE(store.FlushAll());
    store.Secure().SetInt("coins", 3);
    store.Plain().SetInt("cycle", 2);
    store.EngineState().SetInt("latest", 3);
    ASSERT_TRUE(store.FlushAll());
    // Six entries for seven flushes, because the FlushAll with nothing pending adds none.
    EXPECT_EQ(store.Commits(), (std::vector<std::string>{"secure", "plain", "engine", "plain+secure",
                                                         "plain+engine", "plain+secure+engine"}));
    // Secure and engine entries are records with the value in a field, whereas the plain map holds
    // the value itself.
    EXPECT_EQ(std::get<std::int32_t>(store.CommittedSecure().at("coins").value), 3);
    EXPECT_EQ(std::get<std::int32_t>(store.CommittedPlain().at("cycle")), 2);
    EXPECT_EQ(std::get<std::int32_t>(store.CommittedEngineState().at("latest").value), 3);
    EXPECT_FALSE(store.CommittedSecure().contains("latest"));
}

// A flush that fails must report it, commit no part of the changes and keep them pending, so that
// a later flush can save them without the caller writing them again.
TEST(MemoryPreferenceStore, AFailedCommitKeepsTheChangesForTheNextFlush) {
    MemoryPreferenceStore store;
    store.Plain().SetInt("a", 1);
    store.EngineState().SetInt("b", 2);
    store.SetCommitsFail(true);
    {
        // Limited to this block, so the count covers the failing flush and nothing after it.
        LogCapture log;
        EXPECT_FALSE(store.FlushAll());
        EXPECT_EQ(log.Count("could not save memory"), 1);
    }
    // Both maps are checked: a commit that failed halfway must not leave one storage saved without
    // the other.
    EXPECT_TRUE(store.CommittedPlain().empty());
    EXPECT_TRUE(store.CommittedEngineState().empty());
    EXPECT_TRUE(store.HasPendingChanges());
    store.SetCommitsFail(false);
    EXPECT_TRUE(store.FlushAll());
    EXPECT_EQ(std::get<std::int32_t>(store.CommittedPlain().at("a")), 1);
    EXPECT_EQ(std::get<std::int32_t>(store.CommittedEngineState().at("b").value), 2);
    // The retry is one commit with both storages, and the failed attempt does not appear in the
    // list.
    EXPECT_EQ(store.Commits(), std::vector<std::string>{"plain+engine"});
}

// An altered entry is treated as absent and the caller's default is used, while its neighbour
// keeps its 60.
TEST(MemoryPreferenceStore, ATamperedSecureValueReadsAsMissingWithOneLogLine) {
    MemoryPreferenceStore store;
    store.Secure().SetInt("ZUNO_Player_Money_0", 50);
    store.Secure().SetInt("ZUNO_Player_Money_1", 60);
    ASSERT_TRUE(store.FlushAll());
    // The new value is an int as well, so a type check cannot be what turns it away.
    store.TamperSecure("ZUNO_Player_Money_0", std::int32_t{99999});
    // Made before Reload, so the line is caught whether the check runs while loading or at the
    // first read.
    LogCapture log;
    store.Reload();
    EXPECT_FALSE(store.Secure().HasKey("ZUNO_Player_Money_0"));
    EXPECT_EQ(store.Secure().GetInt("ZUNO_Player_Money_0", -1), -1);
    EXPECT_EQ(store.Secure().GetInt("ZUNO_Player_Money_0", -1), -1);
    EXPECT_EQ(store.Secure().GetInt("ZUNO_Player_Money_1"), 60);
    // Three lookups of the same key give one line. It is an ASSERT because the next statement
    // indexes the list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("\"ZUNO_Player_Money_0\" failed its integrity check"), std::string::npos);
}

TEST(MemoryPreferenceStore, ATamperedEngineValueReadsAsMissingWithOneLogLine) {
    MemoryPreferenceStore store;
    store.EngineState().SetString("Engine_TrustedClock_Latest", "5249290291826311168");
    store.EngineState().SetInt("other", 1);
    // The same key in the secure storage must survive when the engine's entry is altered.
    store.Secure().SetInt("Engine_TrustedClock_Latest", 1);
    ASSERT_TRUE(store.FlushAll());
    store.TamperEngineState("Engine_TrustedClock_Latest", std::string("0"));
    LogCapture log;
    store.Reload();
    EXPECT_FALSE(store.EngineState().HasKey("Engine_TrustedClock_Latest"));
    EXPECT_EQ(store.EngineState().GetInt("other"), 1);
    EXPECT_EQ(store.Secure().GetInt("Engine_TrustedClock_Latest"), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The text names the storage, which matters here as two of them hold this key.
    EXPECT_NE(
        log.Lines()[0].find("memory, engine key \"Engine_TrustedClock_Latest\" failed its integrity check"),
        std::string::npos);
}

}  // namespace
}  // namespace engine

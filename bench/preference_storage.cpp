// Saving and loading a save of 1,500 typed entries, half plain and half tamper-resistant, against
// raw prepared SQLite upserts of the same rows in one transaction. durable:1 = commits synced to the
// disk, as the game saves; durable:0 = not synced, which leaves the cost of everything but the disk.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/PreferenceFile.h"
#include "engine/services/PreferenceMac.h"

namespace {

using engine::PreferenceFile;
using engine::PreferenceMac;
using engine::PreferenceType;
using engine::PreferenceValue;

// Every i in MakeRows gives one row, so the even and odd halves are 750 plain and 750 secure rows.
constexpr int Entries = 1500;

// One entry to save. The same list feeds the raw baseline and the store, and its order must match
// the tag list handed to RawSave::Save.
struct Row {
    std::string key;
    PreferenceValue value;
    // Picks the table in the baseline and the Secure() or Plain() side in the store.
    bool secure;
};

// Keys shaped like the game's; values of every type, changing with the generation so that each
// save really rewrites them.
std::vector<Row> MakeRows(int generation) {
    // The key holds i, so keys are unique, and it does not hold the generation, so saving a second
    // generation updates the rows of the first instead of adding new ones.
    std::vector<Row> rows;
    for (int i = 0; i < Entries; ++i) {
        const bool secure = i % 2 == 1;
        const std::string key = "ZUNO_World_Area_" + std::to_string(i % 10) + "_HumanCharacter_" +
                                std::to_string(i) + (secure ? "_Secure" : "_AreaPosition_X");
        PreferenceValue value;
        // i % 4 sets the type and i % 2 the table, so the two are linked: 0 is a plain int, 1 a
        // secure float, 2 a plain string and 3 a secure bool. For i = 5 the row is secure and
        // holds 1.85 in generation 0 and 2.85 in generation 1.
        switch (i % 4) {
            case 0:
                value = std::int32_t{i * 7 + generation};
                break;
            case 1:
                value = static_cast<float>(i) * 0.37f + static_cast<float>(generation);
                break;
            case 2:
                value = "-85850000000000" + std::to_string(i * 31 + generation);
                break;
            default:
                // i is odd here, so the bool is false in generation 0 and true in generation 1.
                value = secure ? PreferenceValue((i + generation) % 2 == 0)
                               : PreferenceValue(std::int32_t{generation});
                break;
        }
        rows.push_back({key, value, secure});
    }
    // In key order within each table, plain first: the order the store commits in.
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.secure != b.secure ? !a.secure : a.key < b.key; });
    return rows;
}

std::string TempDirectory() {
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // real directory name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "preference-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return ".";
    return pattern;
}

const std::string& Directory() {
    // Made on the first call and then kept, so all benchmarks and the clean-up in main use the
    // same directory.
    static const std::string dir = TempDirectory();
    return dir;
}

// Fills the parameters of one of RawSave's upserts. SQLITE_STATIC makes SQLite keep the pointers
// without copying, so the row and the tag must stay alive and unchanged until the statement has
// been stepped.
void Bind(sqlite3_stmt* s, const Row& row, const PreferenceMac::Tag* tag) {
    sqlite3_bind_text(s, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
    // The length is passed along, so the view needs no terminating zero.
    const std::string_view type = engine::PreferenceTypeName(engine::TypeOf(row.value));
    sqlite3_bind_text(s, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    switch (engine::TypeOf(row.value)) {
        case PreferenceType::Int:
            sqlite3_bind_int64(s, 3, std::get<std::int32_t>(row.value));
            break;
        case PreferenceType::Bool:
            sqlite3_bind_int(s, 3, std::get<bool>(row.value) ? 1 : 0);
            break;
        case PreferenceType::Float:
            sqlite3_bind_double(s, 3, std::get<float>(row.value));
            break;
        case PreferenceType::String: {
            const auto& text = std::get<std::string>(row.value);
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            break;
        }
    }
    // Only the secure upsert has a fourth parameter; for a plain row the caller passes null and
    // nothing is bound here.
    if (tag != nullptr) sqlite3_bind_blob(s, 4, tag->data(), static_cast<int>(tag->size()), SQLITE_STATIC);
}

// The baseline: the same rows, MACs computed beforehand, upserted with prepared statements in one
// transaction into a database of the same shape.
class RawSave {
public:
    RawSave(const std::string& path, bool durable) {
        // The tables are created without IF NOT EXISTS, so a file left by an earlier call of the
        // benchmark has to go first.
        std::filesystem::remove(path);
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF", nullptr, nullptr,
                     nullptr);
        // The value column has no declared type, so SQLite stores each value as it was bound:
        // integer, real or text.
        sqlite3_exec(db,
                     "CREATE TABLE plain(key TEXT PRIMARY KEY, type TEXT, value);"
                     "CREATE TABLE secure(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB);",
                     nullptr, nullptr, nullptr);
        // Prepared once and used for every row of every save; "excluded" is the row the insert
        // tried to add, so an existing key takes over its new type and value.
        sqlite3_prepare_v3(db,
                           "INSERT INTO plain(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &plain, nullptr);
        sqlite3_prepare_v3(
            db,
            "INSERT INTO secure(key, type, value, mac) VALUES(?1, ?2, ?3, ?4) ON CONFLICT(key) DO UPDATE "
            "SET type = excluded.type, value = excluded.value, mac = excluded.mac",
            -1, SQLITE_PREPARE_PERSISTENT, &secure, nullptr);
    }
    ~RawSave() {
        // The statements go before the connection, because sqlite3_close refuses to close while a
        // statement is still open.
        sqlite3_finalize(plain);
        sqlite3_finalize(secure);
        sqlite3_close(db);
    }
    // The object owns its connection and statements; a copy would finalize and close them a second
    // time.
    RawSave(const RawSave&) = delete;
    RawSave& operator=(const RawSave&) = delete;

    // tags runs parallel to rows, with an entry for plain rows too, so that one index serves both.
    // Returns true only if the begin, every row and the commit succeeded.
    bool Save(const std::vector<Row>& rows, const std::vector<PreferenceMac::Tag>& tags) {
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            sqlite3_stmt* s = rows[i].secure ? secure : plain;
            Bind(s, rows[i], rows[i].secure ? &tags[i] : nullptr);
            // The step stands before "&& ok" so that it runs even after an earlier row has failed;
            // the failure still sticks in ok.
            ok = sqlite3_step(s) == SQLITE_DONE && ok;
            // SQLite does not accept new bindings on a stepped statement until it is reset, and
            // the next row may use the same one.
            sqlite3_reset(s);
        }
        // The commit also comes first in its condition, so it is tried whatever ok says and the
        // transaction is not left open by a failed row.
        return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* plain = nullptr;
    sqlite3_stmt* secure = nullptr;
};

// The baseline for loading: every row selected with a prepared statement into a map.
std::size_t RawLoad(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The keys of the two tables differ in their ending, so one map holds both without clashes:
    // 1,500 entries for a full save.
    std::map<std::string, std::string, std::less<>> values;
    for (const char* sql :
         {"SELECT key, type, value FROM plain", "SELECT key, type, value, mac FROM secure"}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // SQLite's text pointers last only until the next step, so the map takes copies.
            // Numbers are turned into text here, and the MAC is selected but neither copied nor
            // checked.
            values.emplace(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                           reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return values.size();
}

// Hands every row to the setter of its type and side. It does not flush; the callers do that with
// FlushAll.
void WriteRows(PreferenceFile& file, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        switch (engine::TypeOf(r.value)) {
            case PreferenceType::Int:
                r.secure ? file.Secure().SetInt(r.key, std::get<std::int32_t>(r.value))
                         : file.Plain().SetInt(r.key, std::get<std::int32_t>(r.value));
                break;
            case PreferenceType::Bool:
                // No choice of side is needed, because MakeRows gives bools to secure rows only.
                file.Secure().SetBool(r.key, std::get<bool>(r.value));
                break;
            case PreferenceType::Float:
                r.secure ? file.Secure().SetFloat(r.key, std::get<float>(r.value))
                         : file.Plain().SetFloat(r.key, std::get<float>(r.value));
                break;
            case PreferenceType::String:
                r.secure ? file.Secure().SetString(r.key, std::get<std::string>(r.value))
                         : file.Plain().SetString(r.key, std::get<std::string>(r.value));
                break;
        }
    }
}

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system time during a run cannot distort the result.
double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Reports the store's time per iteration and, as counters, its time and the baseline's in
// microseconds and their ratio. The two run alternately, so that the machine's load and the disk's
// state weigh on both alike.
void Report(benchmark::State& state, double ours, double raw) {
    // Both sums cover all iterations: 0.02 s over 10 iterations is shown as 2,000 us. The count
    // cancels out in the ratio, where a value above 1 means that the store took longer than the
    // baseline.
    const auto n = static_cast<double>(state.iterations());
    state.counters["store_us"] = ours / n * 1e6;
    state.counters["raw_us"] = raw / n * 1e6;
    state.counters["ratio"] = ours / raw;
}

// A whole save through the store: every entry written through its typed setter, then one FlushAll
// (the MACs are computed there); against the raw upserts of the same rows.
void Flush(benchmark::State& state) {
    const bool durable = state.range(0) != 0;
    const std::string suffix = durable ? "durable" : "unsynced";
    RawSave raw(Directory() + "/raw-" + suffix + ".db", durable);
    const std::string path = Directory() + "/save-" + suffix + ".db";
    std::filesystem::remove(path);
    PreferenceFile file(path, PreferenceFile::Options{.durable = durable});
    // Two generations with the same keys and different values, saved in turn, so that no save
    // meets the values it is about to write.
    const std::vector<Row> generations[2] = {MakeRows(0), MakeRows(1)};
    std::vector<PreferenceMac::Tag> tags[2];
    PreferenceMac mac;
    for (int g = 0; g < 2; ++g) {
        // Computed for every row, plain ones included, to keep the indexes of tags and rows equal,
        // and before the loop, so that the baseline's time holds no MAC work.
        for (const Row& r : generations[g]) tags[g].push_back(mac.Compute(r.key, r.value));
    }
    // Both databases get generation 0 outside the timing. The loop then starts with generation 1,
    // and every timed save updates existing rows rather than inserting.
    raw.Save(generations[0], tags[0]);
    WriteRows(file, generations[0]);
    file.FlushAll();
    double ours = 0, baseline = 0;
    int g = 1;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (!raw.Save(generations[g], tags[g])) state.SkipWithError("raw save failed");
        baseline += Seconds(t0);
        t0 = Clock::now();
        WriteRows(file, generations[g]);
        if (!file.FlushAll()) state.SkipWithError("flush failed");
        // Read once, so that the counter and the time given to the benchmark library agree.
        const double t = Seconds(t0);
        ours += t;
        state.SetIterationTime(t);
        // Switches between 0 and 1 after both sides have saved the same generation.
        g ^= 1;
    }
    Report(state, ours, baseline);
}

// Opening the save as the game starts: SQLite's integrity check, every row read, every MAC verified,
// every entry read back through its typed getter; against selecting the rows raw.
void Load(benchmark::State& state) {
    const std::string path = Directory() + "/load.db";
    const std::vector<Row> rows = MakeRows(0);
    {
        // The inner block destroys the writing object before the loop opens the same path again.
        std::filesystem::remove(path);
        PreferenceFile file(path);
        WriteRows(file, rows);
        file.FlushAll();
    }
    double ours = 0, baseline = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(RawLoad(path));
        baseline += Seconds(t0);
        t0 = Clock::now();
        // Opening belongs to the measured time. The object is destroyed at the end of the
        // iteration, after t has been read, so its destruction is not counted.
        PreferenceFile file(path);
        std::int64_t found = 0;
        // The rows serve only as the list of keys and types to ask for; the values read are not
        // compared with them.
        for (const Row& r : rows) {
            switch (engine::TypeOf(r.value)) {
                case PreferenceType::Int:
                    found += r.secure ? file.Secure().GetInt(r.key) : file.Plain().GetInt(r.key);
                    break;
                case PreferenceType::Bool:
                    found += file.Secure().GetBool(r.key);
                    break;
                case PreferenceType::Float:
                    found += static_cast<std::int64_t>(r.secure ? file.Secure().GetFloat(r.key)
                                                                : file.Plain().GetFloat(r.key));
                    break;
                case PreferenceType::String:
                    found += static_cast<std::int64_t>(
                        (r.secure ? file.Secure().GetString(r.key) : file.Plain().GetString(r.key)).size());
                    break;
            }
        }
        // The sum has no meaning of its own; it uses every value read, so that the compiler cannot
        // drop the getters.
        benchmark::DoNotOptimize(found);
        const double t = Seconds(t0);
        ours += t;
        state.SetIterationTime(t);
    }
    Report(state, ours, baseline);
}

// Manual time makes the library go by SetIterationTime, which receives the store's share alone;
// otherwise the baseline run in the same iteration would be counted too. The argument is what
// Flush reads as state.range(0).
BENCHMARK(Flush)->ArgName("durable")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(Load)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    // Leaves before the temporary directory has been made, so there is nothing to remove.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The benchmarks' databases were locals and are gone by now. With ec a failed removal throws
    // no filesystem error and does not change the exit code.
    std::filesystem::remove_all(Directory(), ec);
    return 0;
}

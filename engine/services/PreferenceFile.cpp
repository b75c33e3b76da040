#include "engine/services/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/DateTime.h"
#include "engine/services/TrustedClock.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A prepared statement that finalises itself.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Reset(); }
    void Reset() {
        sqlite3_finalize(handle);
        handle = nullptr;
    }
};

std::string SystemError(int error) {
    return std::strerror(error);
}

// What stands at a path that is not a regular file, for log lines.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISFIFO(mode)) return "a named pipe";
    return "not a regular file";
}

// A free name beside the file for keeping a copy: "<file>.corrupt-<UTC stamp>[-n]".
std::string AsideName(const std::string& file) {
    const DateTime now(SystemDeviceClock().WallUtcTicks(), DateTimeKind::Utc);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    const std::string base = file + ".corrupt-" + stamp;
    std::string candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)) ||
                    fs::exists(fs::symlink_status(candidate + "-journal", ec));
         ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

constexpr std::array<const char*, 3> JournalSuffixes = {"-journal", "-wal", "-shm"};

bool IsRegularFile(const std::string& file) {
    struct stat info {};
    return lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Renames the journals SQLite keeps beside `file` (they belong to it) to sit beside `target`.
void MoveJournals(const std::string& file, const std::string& target) {
    for (const char* suffix : JournalSuffixes) {
        if (IsRegularFile(file + suffix)) std::rename((file + suffix).c_str(), (target + suffix).c_str());
    }
}

// Renames the file (with its journals) out of the way. Only a regular file is ever moved (and,
// when allowed, a symbolic link, which moves the link and never what it points to). Returns the
// new name, or empty if the file could not be moved.
std::string MoveAside(const std::string& file, bool linkToo = false) {
    struct stat info {};
    if (lstat(file.c_str(), &info) != 0 || !(S_ISREG(info.st_mode) || (linkToo && S_ISLNK(info.st_mode))))
        return {};
    const std::string target = AsideName(file);
    if (std::rename(file.c_str(), target.c_str()) != 0) return {};
    MoveJournals(file, target);
    return target;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to `size` bytes from the start; the count read, or -1 with errno set.
ssize_t ReadSome(int fd, unsigned char* data, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

bool SyncFile(const std::string& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

void SyncDirectoryOf(const std::string& file) {
    const std::string dir =
        fs::path(file).parent_path().empty() ? "." : fs::path(file).parent_path().string();
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Reads one stored value as the type its row names; on failure says why.
std::optional<PreferenceValue> ReadValue(PreferenceType type, sqlite3_stmt* row, int column,
                                         std::string& why) {
    const int storage = sqlite3_column_type(row, column);
    switch (type) {
        case PreferenceType::Int: {
            const sqlite3_int64 v = sqlite3_column_int64(row, column);
            if (storage == SQLITE_INTEGER && v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max()) {
                return PreferenceValue(static_cast<std::int32_t>(v));
            }
            why = "value is not a 32-bit integer";
            return std::nullopt;
        }
        case PreferenceType::Bool:
            if (storage == SQLITE_INTEGER) return PreferenceValue(sqlite3_column_int64(row, column) != 0);
            why = "value is not 0 or 1";
            return std::nullopt;
        case PreferenceType::Float:
            if (storage == SQLITE_NULL) return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                return PreferenceValue(static_cast<float>(sqlite3_column_double(row, column)));
            }
            why = "value is not a number";
            return std::nullopt;
        case PreferenceType::String:
            if (storage == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
                return PreferenceValue(
                    std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))));
            }
            why = "value is not text";
            return std::nullopt;
    }
    why = "unknown type";
    return std::nullopt;
}

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                           : "";
}

// A key as log lines show it: bytes outside printable ASCII (a damaged name, say) as \xNN.
std::string Printable(std::string_view key) {
    std::string out;
    for (const char ch : key) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += ch;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

struct PreferenceFile::Row {
    Part part;
    std::string key;
    PreferenceValue value;
    bool verified;
};

struct PreferenceFile::Connection {
    // The statements of one part's table, spelled out in full (table names cannot be bound).
    // `create` is also exactly what the schema of a save of ours holds for the table.
    struct TableSql {
        const char* table;
        const char* create;
        const char* upsert;
        const char* remove;
        const char* select;
    };
    static const TableSql& SqlOf(Part part) {
        static const std::array<TableSql, Parts.size()> sql = {{
            {"plain", "CREATE TABLE plain(key TEXT PRIMARY KEY, type TEXT, value)",
             "INSERT INTO plain(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
             "DELETE FROM plain WHERE key = ?1", "SELECT key, type, value FROM plain"},
            {"secure", "CREATE TABLE secure(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB)",
             "INSERT INTO secure(key, type, value, mac) VALUES(?1, ?2, ?3, ?4) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, mac = "
             "excluded.mac",
             "DELETE FROM secure WHERE key = ?1", "SELECT key, type, value, mac FROM secure"},
            {"engine", "CREATE TABLE engine(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB)",
             "INSERT INTO engine(key, type, value, mac) VALUES(?1, ?2, ?3, ?4) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, mac = "
             "excluded.mac",
             "DELETE FROM engine WHERE key = ?1", "SELECT key, type, value, mac FROM engine"},
        }};
        return sql[static_cast<std::size_t>(part)];
    }

    sqlite3* db = nullptr;
    // By part: whether the file has the table (a save from before the engine table lacks it).
    std::array<bool, Parts.size()> hasTable{};
    // By part: the table was created in the transaction under way.
    std::array<bool, Parts.size()> createdNow{};
    std::array<Statement, Parts.size()> upserts, removes;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // Statements first: the connection closes only once they are finalised.
        for (auto* statements : {&upserts, &removes}) {
            for (Statement& s : *statements) s.Reset();
        }
        sqlite3_close(db);
    }

    std::string Error() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }
    int Code() const { return db != nullptr ? sqlite3_extended_errcode(db) : SQLITE_NOMEM; }

    bool Exec(const char* sql, std::string& error) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        error = Error();
        return false;
    }

    bool Prepare(const char* sql, Statement& statement, std::string& error) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement.handle, nullptr) ==
            SQLITE_OK) {
            return true;
        }
        error = Error();
        return false;
    }

    bool Configure(const Options& fileOptions, std::string& error) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, fileOptions.busyTimeoutMs);
        return Exec(fileOptions.durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF", error);
    }

    // Inside a write transaction: gives the file the part's table if it has none yet and makes
    // the part's statements.
    bool Ready(Part part, std::string& error) {
        const auto i = static_cast<std::size_t>(part);
        if (!hasTable[i]) {
            if (!Exec(SqlOf(part).create, error)) return false;
            hasTable[i] = createdNow[i] = true;
        }
        return (upserts[i].handle != nullptr || Prepare(SqlOf(part).upsert, upserts[i], error)) &&
               (removes[i].handle != nullptr || Prepare(SqlOf(part).remove, removes[i], error));
    }

    // Ends the transaction under way without keeping it; tables it created are gone again.
    void Rollback() {
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Settled(false);
    }
    // After a commit (kept) or a rollback.
    void Settled(bool kept) {
        for (std::size_t i = 0; i < Parts.size(); ++i) {
            if (createdNow[i] && !kept) {
                hasTable[i] = false;
                upserts[i].Reset();
                removes[i].Reset();
            }
            createdNow[i] = false;
        }
    }

    // Binds a change of the part's table and runs it; SQLITE_STATIC is safe since the change and
    // the tag outlive the step.
    bool Write(Part part, const std::string& key, const PreferenceValue* value,
               const PreferenceMac::Tag* tag) {
        const auto i = static_cast<std::size_t>(part);
        sqlite3_stmt* s = value != nullptr ? upserts[i].handle : removes[i].handle;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value != nullptr) {
            const std::string_view type = PreferenceTypeName(TypeOf(*value));
            sqlite3_bind_text(s, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
            switch (TypeOf(*value)) {
                case PreferenceType::Int:
                    sqlite3_bind_int64(s, 3, std::get<std::int32_t>(*value));
                    break;
                case PreferenceType::Bool:
                    sqlite3_bind_int(s, 3, std::get<bool>(*value) ? 1 : 0);
                    break;
                case PreferenceType::Float:
                    sqlite3_bind_double(s, 3, std::get<float>(*value));
                    break;
                case PreferenceType::String: {
                    const std::string& text = std::get<std::string>(*value);
                    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                    break;
                }
            }
            if (tag != nullptr)
                sqlite3_bind_blob(s, 4, tag->data(), static_cast<int>(tag->size()), SQLITE_STATIC);
        }
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }
};

namespace {

// Whether an SQLite failure says the file itself is bad (as opposed to busy, locked, out of
// space, read-only or unreadable for now).
bool IsDamage(int code) {
    switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string PreferenceFile::KeyPath(std::string_view savePath) {
    return std::string(savePath) + ".key";
}

PreferenceFile::PreferenceFile(std::string savePath) : PreferenceFile(std::move(savePath), Options{}) {}

PreferenceFile::PreferenceFile(std::string savePath, Options fileOptions, SaveKeyFormat keyFormat)
    : PreferenceStore(savePath),
      path(std::move(savePath)),
      options(fileOptions),
      format(std::move(keyFormat)) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    Open();
}

PreferenceFile::~PreferenceFile() = default;

bool PreferenceFile::IsPersistent() const {
    return state != State::Memory;
}

void PreferenceFile::Open() {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        const int error = errno;
        if (error != ENOENT) {
            Log::Error("Preferences: cannot create save file " + path + " (" + SystemError(error) +
                       "); progress is not saved this run");
            return;
        }
        state = State::Fresh;
    } else if (!S_ISREG(info.st_mode)) {
        Log::Error("Preferences: save path " + path + " is " + KindOf(info.st_mode) +
                   ", not a save file; nothing is moved or created there and progress is not saved this run");
        return;
    } else if (info.st_size <= 1) {
        // Holds nothing: a fresh save takes its place.
        state = State::Fresh;
        replacesEmptyFile = true;
    } else {
        state = State::File;
    }
    if (!LoadOrCreateKey()) {
        state = State::Memory;
        return;
    }
    if (state == State::File) OpenExisting();
}

bool PreferenceFile::LoadOrCreateKey() {
    const std::string keyPath = KeyPath(path);
    // Without its key the save cannot be verified (and would be started over): it stays whole.
    auto unusable = [&](const std::string& why) {
        Log::Error("Preferences: " + why + "; save file " + path +
                   " is left as it is and progress is not saved this run");
        return false;
    };
    PreferenceMac::Key key{};
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat info {};
        if (lstat(keyPath.c_str(), &info) == 0) {
            std::string problem;
            if (S_ISLNK(info.st_mode)) {
                problem = "a symbolic link, which is refused";
            } else if (!S_ISREG(info.st_mode)) {
                return unusable("key file " + keyPath + " is " + KindOf(info.st_mode) + ", not a key file");
            } else {
                const int fd = open(keyPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
                if (fd < 0)
                    return unusable("cannot read key file " + keyPath + " (" + SystemError(errno) + ")");
                const ssize_t got = ReadSome(fd, key.data(), key.size());
                const int readError = errno;
                unsigned char extra = 0;
                const bool longer = got == static_cast<ssize_t>(key.size()) && ReadSome(fd, &extra, 1) > 0;
                // Whoever widened its permissions, it is nobody else's business.
                if ((info.st_mode & 077) != 0) fchmod(fd, 0600);
                close(fd);
                if (got < 0)
                    return unusable("cannot read key file " + keyPath + " (" + SystemError(readError) + ")");
                if (got == static_cast<ssize_t>(key.size()) && !longer) {
                    Mac().SetKey(key);
                    return true;
                }
                problem = "damaged";
            }
            const std::string aside = MoveAside(keyPath, true);
            if (aside.empty())
                return unusable("key file " + keyPath + " is " + problem + " and could not be moved aside");
            Log::Error("Preferences: key file " + keyPath + " is " + problem + "; moved aside to " + aside);
            newKeyReason = "its key file was " + problem;
        } else if (errno == ENOENT) {
            if (newKeyReason.empty()) newKeyReason = "its key file is gone";
        } else {
            return unusable("cannot read key file " + keyPath + " (" + SystemError(errno) + ")");
        }

        key = PreferenceMac::RandomKey();
        const int fd = open(keyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST) continue;  // Created meanwhile by someone else: read theirs.
        if (fd < 0) return unusable("cannot create key file " + keyPath + " (" + SystemError(errno) + ")");
        const bool written = WriteAll(fd, key.data(), key.size()) && (!options.durable || fsync(fd) == 0);
        close(fd);
        if (!written) {
            std::error_code ec;
            fs::remove(keyPath, ec);
            return unusable("cannot write key file " + keyPath);
        }
        // Its folder entry is synced with the save's (see Commit and WriteFresh).
        keyEntryUnsynced = true;
        Mac().SetKey(key);
        return true;
    }
    return unusable("key file " + keyPath + " keeps changing");
}

void PreferenceFile::CannotUse(const std::string& why) {
    ClearLoaded();
    connection.reset();
    state = State::Memory;
    // Busy, read-only, unreadable: the save itself may be fine, so it is left alone.
    Log::Error("Preferences: save file " + path + " cannot be used now (" + why +
               "); it is left as it is and progress is not saved this run");
}

namespace {

// The first 100 bytes of an SQLite file say what it is; a save of ours is an SQLite 3 file in a
// format this build reads and writes (legacy or write-ahead journal, versions 1 and 2, schema
// formats up to 4).
enum class HeaderVerdict { Ok, Damaged, Unreadable };
HeaderVerdict CheckHeader(const std::string& file, std::string& why) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        why = SystemError(errno);
        return HeaderVerdict::Unreadable;
    }
    std::array<unsigned char, 100> header{};
    const ssize_t got = ReadSome(fd, header.data(), header.size());
    const int readError = errno;
    close(fd);
    if (got < 0) {
        why = SystemError(readError);
        return HeaderVerdict::Unreadable;
    }
    static constexpr char Magic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    if (got < static_cast<ssize_t>(header.size()) || std::memcmp(header.data(), Magic, sizeof Magic) != 0) {
        why = "not a save file: no SQLite 3 header";
        return HeaderVerdict::Damaged;
    }
    const auto known = [](unsigned char version) { return version == 1 || version == 2; };
    if (!known(header[18]) || !known(header[19])) {
        why = "its header marks a format this game does not write (versions " + std::to_string(header[18]) +
              " and " + std::to_string(header[19]) + ")";
        return HeaderVerdict::Damaged;
    }
    // The schema format, a big-endian number at offset 44: 1 to 4 (0 before anything was stored).
    // SQLite refuses a later one as an error of the moment, not as damage, which would leave the
    // save unused and never saved again.
    const std::uint32_t schemaFormat = (std::uint32_t{header[44]} << 24) | (std::uint32_t{header[45]} << 16) |
                                       (std::uint32_t{header[46]} << 8) | std::uint32_t{header[47]};
    if (schemaFormat > 4) {
        why = "its header names the schema format " + std::to_string(schemaFormat) +
              ", which this game does not read";
        return HeaderVerdict::Damaged;
    }
    return HeaderVerdict::Ok;
}

}  // namespace

void PreferenceFile::OpenExisting() {
    std::string why;
    switch (CheckHeader(path, why)) {
        case HeaderVerdict::Ok:
            break;
        case HeaderVerdict::Damaged:
            Recover(nullptr, why);
            return;
        case HeaderVerdict::Unreadable:
            CannotUse(why);
            return;
    }
    auto c = std::make_unique<Connection>();
    const bool opened = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                                        nullptr) == SQLITE_OK;
    if (opened && sqlite3_db_readonly(c->db, "main") == 1) {
        CannotUse("the file is read-only");
        return;
    }
    Verdict verdict = Verdict::Ok;
    std::vector<Row> rows;
    // One read transaction: what is checked is what is loaded.
    if (!opened || !c->Configure(options, why) || !c->Exec("BEGIN", why)) {
        why = c->Error();
        verdict = IsDamage(c->Code()) ? Verdict::Damaged : Verdict::Unusable;
    } else {
        verdict = Inspect(*c, why);
        if (verdict == Verdict::Ok) verdict = ReadRows(*c, false, rows, why);
        c->Rollback();
    }
    if (verdict == Verdict::Damaged) {
        Recover(std::move(c), why);
        return;
    }
    if (verdict == Verdict::Unusable) {
        CannotUse(why);
        return;
    }
    if (!LoadRows(rows, false)) {
        c.reset();
        SetAsideSignedWithAnotherKey();
        return;
    }
    connection = std::move(c);
    state = State::File;
}

PreferenceFile::Verdict PreferenceFile::Inspect(Connection& c, std::string& why) {
    const auto failed = [&] {
        why = c.Error();
        return IsDamage(c.Code()) ? Verdict::Damaged : Verdict::Unusable;
    };
    // The full check: it also finds an index that disagrees with its table (which would make an
    // update miss a row that is there). A save is small enough for it to cost little.
    {
        Statement check;
        if (!c.Prepare("PRAGMA integrity_check", check, why)) return failed();
        const int rc = sqlite3_step(check.handle);
        if (rc != SQLITE_ROW) return failed();
        const std::string verdict = Text(check.handle, 0);
        if (verdict != "ok") {
            why = "integrity check: " + verdict;
            return Verdict::Damaged;
        }
    }
    // Nothing but our tables and the indexes of their keys.
    Statement schema;
    if (!c.Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema", schema, why)) return failed();
    int rc = 0;
    while ((rc = sqlite3_step(schema.handle)) == SQLITE_ROW) {
        const std::string type = Text(schema.handle, 0), object = Text(schema.handle, 1),
                          table = Text(schema.handle, 2);
        const bool hasSql = sqlite3_column_type(schema.handle, 3) != SQLITE_NULL;
        const std::string sql = Text(schema.handle, 3);
        bool ours = false;
        for (const Part part : Parts) {
            const Connection::TableSql& def = Connection::SqlOf(part);
            if (type == "table" && object == def.table && hasSql && sql == def.create) {
                c.hasTable[static_cast<std::size_t>(part)] = true;
                ours = true;
            } else if (type == "index" && table == def.table && !hasSql &&
                       object == std::string("sqlite_autoindex_") + def.table + "_1") {
                ours = true;
            }
        }
        if (!ours) {
            why = "it holds the " + type + " \"" + object + "\", which is not laid out as a save's";
            return Verdict::Damaged;
        }
    }
    if (rc != SQLITE_DONE) return failed();
    return Verdict::Ok;
}

PreferenceFile::Verdict PreferenceFile::ReadRows(Connection& c, bool recovering, std::vector<Row>& rows,
                                                 std::string& why) {
    for (const Part part : Parts) {
        const Connection::TableSql& sql = Connection::SqlOf(part);
        const bool checked = IsChecked(part);
        bool isTable = c.hasTable[static_cast<std::size_t>(part)];
        if (recovering) {
            // Whatever holds rows under our name, a table or a view, may still give some.
            Statement kind;
            std::string ignored;
            isTable = false;
            if (!c.Prepare("SELECT type FROM sqlite_schema WHERE name = ?1", kind, ignored))
                return Verdict::Damaged;
            sqlite3_bind_text(kind.handle, 1, sql.table, -1, SQLITE_STATIC);
            if (sqlite3_step(kind.handle) != SQLITE_ROW) continue;
            isTable = Text(kind.handle, 0) == "table";
        } else if (!isTable) {
            continue;
        }
        const std::string table(PartName(part));
        // Rows from the start until the first that cannot be read; when recovering from a damaged
        // table, also from the end back to the damage.
        for (const bool backwards : {false, true}) {
            if (backwards && (!recovering || !isTable)) break;
            Statement select;
            const std::string text = std::string(sql.select) + (backwards ? " ORDER BY rowid DESC" : "");
            if (!c.Prepare(text.c_str(), select, why)) {
                if (recovering) break;
                return IsDamage(c.Code()) ? Verdict::Damaged : Verdict::Unusable;
            }
            int step = 0;
            while ((step = sqlite3_step(select.handle)) == SQLITE_ROW) {
                sqlite3_stmt* row = select.handle;
                // Types first: reading a column as text or bytes may convert it.
                const bool keyIsText = sqlite3_column_type(row, 0) == SQLITE_TEXT;
                const bool tagIsBlob = checked && sqlite3_column_type(row, 3) == SQLITE_BLOB;
                std::string key = Text(row, 0);
                const std::string typeName = Text(row, 1);
                std::string problem;
                std::optional<PreferenceValue> value;
                if (!keyIsText) {
                    problem = "key is not text";
                } else if (const auto type = PreferenceTypeFromName(typeName)) {
                    value = ReadValue(*type, row, 2, problem);
                } else {
                    problem = "unknown type \"" + typeName + "\"";
                }
                if (!value) {
                    Log::Warning("Preferences: " + path + ", " + table + " key \"" + key + "\": " + problem +
                                 "; entry ignored");
                    continue;
                }
                std::span<const unsigned char> tag;
                if (tagIsBlob) {
                    tag = std::span(static_cast<const unsigned char*>(sqlite3_column_blob(row, 3)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(row, 3)));
                }
                const bool verified = Verifies(part, key, *value, tag);
                rows.push_back({part, std::move(key), std::move(*value), verified});
            }
            if (step == SQLITE_DONE) break;
            if (!recovering) {
                why = c.Error();
                return IsDamage(c.Code()) ? Verdict::Damaged : Verdict::Unusable;
            }
        }
    }
    return Verdict::Ok;
}

bool PreferenceFile::LoadRows(std::vector<Row>& rows, bool dropUnverifiable) {
    std::size_t signedRows = 0, verifiedRows = 0;
    for (const Row& r : rows) {
        if (!IsChecked(r.part)) continue;
        ++signedRows;
        verifiedRows += r.verified ? 1 : 0;
    }
    // Not one signed value verifies: the key is not this save's, and every value would read as
    // missing (and be written over). That is one fault, not many edited values.
    const bool keyFits = signedRows == 0 || verifiedRows > 0;
    ClearLoaded();
    if (!keyFits && !dropUnverifiable) return false;
    for (Row& r : rows) {
        if (!keyFits && IsChecked(r.part)) continue;
        LoadEntry(r.part, std::move(r.key), std::move(r.value), r.verified);
    }
    return keyFits;
}

void PreferenceFile::Recover(std::unique_ptr<Connection> c, const std::string& why) {
    std::vector<Row> rows;
    if (c == nullptr || c->db == nullptr) {
        // A header SQLite would not open for writing may still be read.
        c = std::make_unique<Connection>();
        sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    }
    if (c->db != nullptr) {
        std::string ignored;
        ReadRows(*c, true, rows, ignored);
    }
    c.reset();  // closed before it is renamed
    const std::string undefined = DropUndefinedKeys(rows);
    const bool keyFits = LoadRows(rows, true);
    const std::size_t plain = Plain().KeyCount(), secure = Secure().KeyCount(),
                      engine = EngineState().KeyCount();
    std::string recovered = std::to_string(plain + secure + engine) + " entries recovered (" +
                            std::to_string(plain) + " plain, " + std::to_string(secure) + " secure, " +
                            std::to_string(engine) + " engine) into a fresh save";
    if (!keyFits) recovered += "; its signed values do not match the key and are left out";
    recovered += undefined;
    if (!SetAside("is damaged (" + why + ")", "; " + recovered)) {
        ClearLoaded();
        return;
    }
    if (plain + secure + engine > 0) {
        std::string error;
        if (WriteFresh(PendingCommit{}, error)) return;
        ReportSaveFailure(error);
    }
}

bool PreferenceFile::Defines(Part part, std::string_view key) const {
    if (!format.Given()) return true;
    // The engine's own entries; saves from before the engine table kept the clock's among the
    // secure ones.
    if (part != Part::Plain && key == TrustedClock::DefaultKey) return true;
    switch (part) {
        case Part::Plain:
            return !format.plain || format.plain(key);
        case Part::Secure:
            return !format.secure || format.secure(key);
        case Part::Engine:
            return false;
    }
    return false;
}

std::string PreferenceFile::DropUndefinedKeys(std::vector<Row>& rows) const {
    std::vector<std::string> dropped;
    std::erase_if(rows, [&](const Row& r) {
        if (Defines(r.part, r.key)) return false;
        dropped.push_back(std::string(PartName(r.part)) + " \"" + Printable(r.key) + "\"");
        return true;
    });
    if (dropped.empty()) return {};
    // Named in the log, a few at most: damage may have renamed many.
    constexpr std::size_t named = 3;
    std::string text = "; " + std::to_string(dropped.size()) +
                       (dropped.size() == 1 ? " entry whose key" : " entries whose keys") +
                       " the save does not define " + (dropped.size() == 1 ? "is" : "are") + " left out (";
    for (std::size_t i = 0; i < dropped.size() && i < named; ++i) text += (i > 0 ? ", " : "") + dropped[i];
    if (dropped.size() > named) text += ", ...";
    return text + ")";
}

bool PreferenceFile::SetAside(const std::string& fault, const std::string& then) {
    movedAside = MoveAside(path);
    if (movedAside.empty()) {
        state = State::Memory;
        Log::Error("Preferences: save file " + path + " " + fault +
                   " and could not be moved aside; it is left as it is and progress is not saved this run");
        return false;
    }
    state = State::Fresh;
    Log::Error("Preferences: save file " + path + " " + fault + "; moved aside to " + movedAside + then);
    return true;
}

void PreferenceFile::SetAsideSignedWithAnotherKey() {
    ClearLoaded();
    const std::string reason =
        newKeyReason.empty() ? "the key in " + KeyPath(path) + " belongs to another save" : newKeyReason;
    SetAside("was signed with a key that is gone (" + reason + ")", ", starting a fresh one");
}

bool PreferenceFile::OpenConnection(std::string& error) {
    auto c = std::make_unique<Connection>();
    if (sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) !=
            SQLITE_OK ||
        !c->Configure(options, error)) {
        error = c->Error();
        return false;
    }
    c->hasTable.fill(true);
    connection = std::move(c);
    state = State::File;
    return true;
}

bool PreferenceFile::WriteChanges(Connection& c, Part part, const Changes& changes, std::string& error) {
    if (!c.Ready(part, error)) return false;
    for (const Change& change : changes) {
        PreferenceMac::Tag tag{};
        const bool signs = IsChecked(part) && change.value != nullptr;
        if (signs) tag = Sign(part, *change.key, *change.value);
        if (!c.Write(part, *change.key, change.value, signs ? &tag : nullptr)) {
            error = c.Error();
            return false;
        }
    }
    return true;
}

// A save written from scratch is built whole in a temporary file beside it, without a journal
// and synced once, then given its name (never over a file that holds anything) and the folder
// synced: a crash leaves either no save or the whole of it.
bool PreferenceFile::WriteFresh(const PendingCommit& changes, std::string& error) {
    std::string temporary = path + ".new-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + SystemError(errno);
        return false;
    }
    const auto fail = [&](const std::string& why) {
        close(fd);
        std::remove(temporary.c_str());
        error = why;
        return false;
    };
    {
        Connection fresh;
        std::string why;
        if (sqlite3_open_v2(temporary.c_str(), &fresh.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                            nullptr) != SQLITE_OK ||
            !fresh.Exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN", why)) {
            return fail(fresh.Error());
        }
        for (const Part part : Parts) {
            // What this commit writes, and what earlier commits of the parts it leaves alone kept.
            const Changes entries = AllEntries(part, changes[part] != nullptr);
            if (!WriteChanges(fresh, part, entries, why)) return fail(why);
        }
        if (!fresh.Exec("COMMIT", why)) return fail(why);
    }
    if (options.durable && fsync(fd) != 0)
        return fail("cannot sync " + temporary + ": " + SystemError(errno));
    close(fd);

    // Leftover journals of a save that is gone must not be played back into this one.
    std::string strays;
    for (const char* suffix : JournalSuffixes) {
        if (!IsRegularFile(path + suffix)) continue;
        if (strays.empty()) strays = AsideName(path);
        std::rename((path + suffix).c_str(), (strays + suffix).c_str());
    }
    bool placed = false;
    if (replacesEmptyFile) {
        struct stat info {};
        const bool there = lstat(path.c_str(), &info) == 0;
        const bool stillEmpty = !there || (S_ISREG(info.st_mode) && info.st_size <= 1);
        placed = stillEmpty && std::rename(temporary.c_str(), path.c_str()) == 0;
    } else if (link(temporary.c_str(), path.c_str()) == 0) {
        placed = true;
        std::remove(temporary.c_str());
    } else if (errno != EEXIST && !IsRegularFile(path)) {
        // A file system without hard links.
        placed = std::rename(temporary.c_str(), path.c_str()) == 0;
    }
    if (!placed) {
        const int placeError = errno;
        std::remove(temporary.c_str());
        std::error_code ec;
        error = fs::exists(fs::symlink_status(path, ec)) ? "another file appeared at its place meanwhile"
                                                         : SystemError(placeError);
        return false;
    }
    replacesEmptyFile = false;
    if (options.durable) SyncDirectoryOf(path);
    keyEntryUnsynced = false;
    return OpenConnection(error);
}

void PreferenceFile::ReportSaveFailure(const std::string& error) {
    // Once until something is saved again: a run that cannot save says so, not at every flush.
    if (failureReported) return;
    failureReported = true;
    Log::Error("Preferences: could not save " + path + " (" + error + "); changes kept for the next flush");
}

bool PreferenceFile::Commit(const PendingCommit& changes) {
    std::string error;
    switch (state) {
        case State::Memory:
            return true;  // Nothing can be saved this run; that was logged.
        case State::Fresh:
            if (WriteFresh(changes, error)) {
                failureReported = false;
                return true;
            }
            ReportSaveFailure(error);
            return false;
        case State::File:
            break;
    }
    Connection& c = *connection;
    if (keyEntryUnsynced && options.durable) {
        // A new key beside an existing save: its folder entry must last as long as what it signs.
        SyncDirectoryOf(path);
        keyEntryUnsynced = false;
    }
    bool ok = c.Exec("BEGIN IMMEDIATE", error);
    for (const Part part : Parts) {
        if (ok && changes[part] != nullptr) ok = WriteChanges(c, part, *changes[part], error);
    }
    if (ok && c.Exec("COMMIT", error)) {
        c.Settled(true);
        failureReported = false;
        return true;
    }
    const int code = c.Code();
    c.Rollback();
    if (!IsDamage(code)) {
        ReportSaveFailure(error);
        return false;
    }
    // Found damaged while saving: keep it aside and save everything held in memory afresh.
    connection.reset();
    if (!SetAside("is damaged (" + error + ")", "; what this run holds is saved to a fresh one"))
        return false;
    if (WriteFresh(changes, error)) {
        failureReported = false;
        return true;
    }
    ReportSaveFailure(error);
    return false;
}

bool PreferenceFile::KeepCopyAside(std::string_view why) {
    if (state != State::File) return true;  // No save on disk holds anything to lose.
    const std::string target = AsideName(path);
    Statement copy;
    std::string error;
    bool copied = connection->Prepare("VACUUM INTO ?1", copy, error);
    if (copied) {
        sqlite3_bind_text(copy.handle, 1, target.c_str(), -1, SQLITE_TRANSIENT);
        copied = sqlite3_step(copy.handle) == SQLITE_DONE;
        if (!copied) error = connection->Error();
    }
    if (copied && options.durable) {
        copied = SyncFile(target);
        if (!copied) error = "cannot sync " + target;
        SyncDirectoryOf(target);
    }
    if (!copied) {
        std::remove(target.c_str());
        Log::Error("Preferences: could not keep a copy of save file " + path + " aside (" + error + ")");
        return false;
    }
    copiedAside = target;
    Log::Warning("Preferences: a copy of save file " + path + " is kept aside as " + target + " before " +
                 std::string(why));
    return true;
}

}  // namespace engine

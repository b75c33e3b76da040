#include "engine/services/PreferenceFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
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
    ~Statement() { sqlite3_finalize(handle); }
};

std::string SystemError(int error) {
    return std::strerror(error);
}

// A free name beside the file for keeping a bad copy: "<file>.corrupt-<UTC stamp>[-n]".
std::string AsideName(const std::string& file) {
    const DateTime now(SystemDeviceClock().WallUtcTicks(), DateTimeKind::Utc);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    const std::string base = file + ".corrupt-" + stamp;
    std::string candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(candidate, ec) || fs::exists(candidate + "-journal", ec); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Renames the file (and the journals SQLite keeps beside it, which belong to it) out of the way.
// Returns the new name, or empty if the file could not be moved.
std::string MoveAside(const std::string& file) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return {};
    std::string target = AsideName(file);
    fs::rename(file, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (fs::exists(file + suffix, ec)) fs::rename(file + suffix, target + suffix, ec);
    }
    return target;
}

bool ReadKeyFile(int fd, PreferenceMac::Key& key) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(key.size())) {
        return false;
    }
    std::size_t got = 0;
    while (got < key.size()) {
        const ssize_t n = read(fd, key.data() + got, key.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    // Whoever widened its permissions, it is nobody else's business.
    if ((info.st_mode & 077) != 0) fchmod(fd, 0600);
    return true;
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

}  // namespace

struct PreferenceFile::Connection {
    // The statements of one part's table, spelled out in full (table names cannot be bound).
    struct TableSql {
        const char* table;
        std::vector<std::string> columns;
        const char* upsert;
        const char* remove;
        const char* select;
    };
    static const TableSql& SqlOf(Part part) {
        static const std::array<TableSql, Parts.size()> sql = {{
            {"plain",
             {"key", "type", "value"},
             "INSERT INTO plain(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
             "DELETE FROM plain WHERE key = ?1",
             "SELECT key, type, value FROM plain"},
            {"secure",
             {"key", "type", "value", "mac"},
             "INSERT INTO secure(key, type, value, mac) VALUES(?1, ?2, ?3, ?4) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, mac = "
             "excluded.mac",
             "DELETE FROM secure WHERE key = ?1",
             "SELECT key, type, value, mac FROM secure"},
            {"engine",
             {"key", "type", "value", "mac"},
             "INSERT INTO engine(key, type, value, mac) VALUES(?1, ?2, ?3, ?4) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, mac = "
             "excluded.mac",
             "DELETE FROM engine WHERE key = ?1",
             "SELECT key, type, value, mac FROM engine"},
        }};
        return sql[static_cast<std::size_t>(part)];
    }

    sqlite3* db = nullptr;
    // The file opened but holds something other than a sound save of ours.
    bool badContent = false;
    // By part.
    std::array<Statement, Parts.size()> upserts, removes;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // Statements first: the connection closes only once they are finalised.
        for (auto* statements : {&upserts, &removes}) {
            for (Statement& s : *statements) {
                sqlite3_finalize(s.handle);
                s.handle = nullptr;
            }
        }
        sqlite3_close(db);
    }

    std::string Error() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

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

    // The file must pass SQLite's own check.
    bool Check(std::string& error) {
        Statement check;
        if (!Prepare("PRAGMA quick_check", check, error)) return false;
        if (sqlite3_step(check.handle) != SQLITE_ROW) {
            error = Error();
            return false;
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.handle, 0));
        if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
            error = std::string("integrity check: ") + (verdict != nullptr ? verdict : "no answer");
            badContent = true;
            return false;
        }
        return true;
    }

    bool HasColumns(const char* table, const std::vector<std::string>& expected, std::string& error) {
        Statement info;
        if (!Prepare("SELECT name FROM pragma_table_info(?1)", info, error)) return false;
        sqlite3_bind_text(info.handle, 1, table, -1, SQLITE_STATIC);
        std::vector<std::string> columns;
        int rc = 0;
        while ((rc = sqlite3_step(info.handle)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.handle, 0));
            columns.emplace_back(name != nullptr ? name : "");
        }
        if (rc != SQLITE_DONE) {
            error = Error();
            return false;
        }
        if (columns != expected) {
            error = std::string("table ") + table + " has unexpected columns";
            badContent = true;
            return false;
        }
        return true;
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

std::string PreferenceFile::KeyPath(std::string_view savePath) {
    return std::string(savePath) + ".key";
}

PreferenceFile::PreferenceFile(std::string savePath) : PreferenceFile(std::move(savePath), Options{}) {}

PreferenceFile::PreferenceFile(std::string savePath, Options fileOptions)
    : PreferenceStore(savePath), path(std::move(savePath)), options(fileOptions) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    LoadOrCreateKey();

    // A save whose key file is lost or damaged can no longer prove its secure values, and the
    // game would start over on top of it: keep the old file aside instead, so nothing is lost.
    if (keyIsNew && HoldsSignedValues()) {
        movedAside = MoveAside(path);
        if (!movedAside.empty())
            Log::Error("Preferences: save file " + path + " was signed with a key that is gone; moved aside to " +
                       movedAside + ", starting a fresh one");
    }

    std::string error;
    bool damaged = false;
    if (Open(error, damaged)) return;
    std::error_code existsError;
    if (fs::exists(fs::symlink_status(path, existsError))) {
        if (!damaged) {
            // Busy, read-only, out of space: the save itself may be fine, so it is left alone.
            Log::Error("Preferences: save file " + path + " cannot be used now (" + error +
                       "); it is left as it is and progress is not saved this run");
            return;
        }
        movedAside = MoveAside(path);
        if (movedAside.empty()) {
            Log::Error("Preferences: save file " + path + " could not be read (" + error +
                       ") nor moved aside; progress is not saved this run");
            return;
        }
        Log::Error("Preferences: save file " + path + " could not be read (" + error + "); moved aside to " +
                   movedAside + ", starting a fresh one");
        if (Open(error, damaged)) return;
    }
    Log::Error("Preferences: cannot create save file " + path + " (" + error +
               "); progress is not saved this run");
}

PreferenceFile::~PreferenceFile() = default;

bool PreferenceFile::IsPersistent() const {
    return connection != nullptr;
}

void PreferenceFile::LoadOrCreateKey() {
    const std::string keyPath = KeyPath(path);
    PreferenceMac::Key key{};
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = open(keyPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0) {
            const bool read = ReadKeyFile(fd, key);
            close(fd);
            if (read) {
                Mac().SetKey(key);
                return;
            }
            const std::string aside = MoveAside(keyPath);
            Log::Error(
                "Preferences: key file " + keyPath + " is damaged" +
                (aside.empty() ? std::string(" and could not be moved aside") : "; moved aside to " + aside) +
                "; secure values saved with it will read as missing");
            if (aside.empty()) return;
        } else if (errno != ENOENT) {
            Log::Error("Preferences: cannot read key file " + keyPath + " (" + SystemError(errno) + ")");
            return;
        }
        key = PreferenceMac::RandomKey();
        keyIsNew = true;
        fd = open(keyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST) continue;  // Created meanwhile by someone else: read theirs.
        if (fd < 0) {
            Log::Error("Preferences: cannot create key file " + keyPath + " (" + SystemError(errno) +
                       "); secure values saved this run will not verify in the next");
            Mac().SetKey(key);
            return;
        }
        const bool written = WriteAll(fd, key.data(), key.size()) && fsync(fd) == 0;
        close(fd);
        if (!written) {
            Log::Error("Preferences: cannot write key file " + keyPath);
            std::error_code ec;
            fs::remove(keyPath, ec);
        } else {
            SyncDirectoryOf(keyPath);
        }
        Mac().SetKey(key);
        return;
    }
}

bool PreferenceFile::HoldsSignedValues() const {
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    sqlite3* db = nullptr;
    bool holds = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const char* sql : {"SELECT 1 FROM secure LIMIT 1", "SELECT 1 FROM engine LIMIT 1"}) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                holds = true;
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return holds;
}

bool PreferenceFile::Open(std::string& error, bool& damaged) {
    auto c = std::make_unique<Connection>();
    if (Load(*c, error)) {
        connection = std::move(c);
        return true;
    }
    ClearLoaded();
    switch (c->db != nullptr ? sqlite3_errcode(c->db) & 0xFF : SQLITE_NOMEM) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR:
            damaged = true;
            break;
        default:
            damaged = c->badContent;
    }
    return false;
}

bool PreferenceFile::Load(Connection& connectionRef, std::string& error) {
    Connection* c = &connectionRef;
    if (sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = c->Error();
        return false;
    }
    sqlite3_extended_result_codes(c->db, 1);
    sqlite3_busy_timeout(c->db, options.busyTimeoutMs);
    if (!c->Exec(options.durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF", error))
        return false;
    if (!c->Check(error)) return false;
    // A save from before the engine kept state of its own gets the engine table here.
    if (!c->Exec("CREATE TABLE IF NOT EXISTS plain(key TEXT PRIMARY KEY, type TEXT, value);"
                 "CREATE TABLE IF NOT EXISTS secure(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB);"
                 "CREATE TABLE IF NOT EXISTS engine(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB);",
                 error)) {
        return false;
    }
    for (const Part part : Parts) {
        const Connection::TableSql& sql = Connection::SqlOf(part);
        const auto i = static_cast<std::size_t>(part);
        if (!c->HasColumns(sql.table, sql.columns, error) || !c->Prepare(sql.upsert, c->upserts[i], error) ||
            !c->Prepare(sql.remove, c->removes[i], error)) {
            return false;
        }
    }

    ClearLoaded();
    for (const Part part : Parts) {
        const bool checked = IsChecked(part);
        Statement rows;
        if (!c->Prepare(Connection::SqlOf(part).select, rows, error)) return false;
        const std::string table(PartName(part));
        int step = 0;
        while ((step = sqlite3_step(rows.handle)) == SQLITE_ROW) {
            sqlite3_stmt* row = rows.handle;
            // Types first: reading a column as text or bytes may convert it.
            const bool keyIsText = sqlite3_column_type(row, 0) == SQLITE_TEXT;
            const bool tagIsBlob = checked && sqlite3_column_type(row, 3) == SQLITE_BLOB;
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            std::string key =
                keyText != nullptr
                    ? std::string(keyText, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)))
                    : "";
            const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            const std::string typeName = typeText != nullptr ? typeText : "";
            std::string why;
            std::optional<PreferenceValue> value;
            if (!keyIsText) {
                why = "key is not text";
            } else if (const auto type = PreferenceTypeFromName(typeName)) {
                value = ReadValue(*type, row, 2, why);
            } else {
                why = "unknown type \"" + typeName + "\"";
            }
            if (!value) {
                Log::Warning("Preferences: " + path + ", " + table + " key \"" + key + "\": " + why +
                             "; entry ignored");
                continue;
            }
            std::span<const unsigned char> tag;
            if (tagIsBlob) {
                tag = std::span(static_cast<const unsigned char*>(sqlite3_column_blob(row, 3)),
                                static_cast<std::size_t>(sqlite3_column_bytes(row, 3)));
            }
            LoadEntry(part, std::move(key), std::move(*value), tag);
        }
        if (step != SQLITE_DONE) {
            error = c->Error();
            return false;
        }
    }
    return true;
}

bool PreferenceFile::Commit(const PendingCommit& changes) {
    if (!connection) return true;  // Nothing can be saved this run; that was logged at open.
    Connection& c = *connection;
    std::string error;
    bool ok = c.Exec("BEGIN IMMEDIATE", error);
    for (const Part part : Parts) {
        if (!ok || changes[part] == nullptr) continue;
        for (const Change& change : *changes[part]) {
            PreferenceMac::Tag tag{};
            const bool signs = IsChecked(part) && change.value != nullptr;
            if (signs) tag = Sign(part, *change.key, *change.value);
            if (!(ok = c.Write(part, *change.key, change.value, signs ? &tag : nullptr))) break;
        }
    }
    if (ok && c.Exec("COMMIT", error)) return true;
    if (error.empty()) error = c.Error();
    if (sqlite3_get_autocommit(c.db) == 0) sqlite3_exec(c.db, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("Preferences: could not save " + path + " (" + error + "); changes kept for the next flush");
    return false;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/PreferenceStore.h"

namespace engine {

// The save on disk: one SQLite file holding the tables
//   plain(key TEXT PRIMARY KEY, type TEXT, value)
//   secure(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB)
//   engine(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB)
// (the last for the engine's own state; a file made before it existed gets it at open) with type
// one of int, bool, float, string (floats as the exact double of their 32-bit value, a NaN as
// NULL). Everything is read at open; writes are committed at flush in one transaction, so a crash
// leaves the file as it was before the flush or after it. The MAC key is kept in its own file
// beside the save (KeyPath), created on first use with owner-only permissions.
//
// Nothing here throws. A save that cannot be read is moved aside (renamed, kept for inspection),
// logged, and a fresh one started; single bad entries are logged and ignored. If no file can be
// opened at all, the storages still work for this run but nothing is saved.
class PreferenceFile final : public PreferenceStore {
public:
    struct Options {
        // Sync every commit to the disk (survives a power cut); off, a commit survives a crash of
        // the game but not of the device.
        bool durable = true;
        // How long a commit waits for another process that holds the file before it fails.
        int busyTimeoutMs = 2000;
    };

    explicit PreferenceFile(std::string path);
    PreferenceFile(std::string path, Options options);
    ~PreferenceFile() override;

    const std::string& Path() const { return path; }
    static std::string KeyPath(std::string_view savePath);
    // False when the save could not be opened and this run is kept in memory only.
    bool IsPersistent() const;
    // Where an unreadable save was moved at open; empty if none was.
    const std::string& MovedAsidePath() const { return movedAside; }

protected:
    bool Commit(const PendingCommit& changes) override;

private:
    struct Connection;

    void LoadOrCreateKey();
    // Whether the save holds signed values (a save whose key is gone cannot verify them).
    bool HoldsSignedValues() const;
    // Opens and loads the file. On failure, says why and whether the file itself is at fault (as
    // opposed to, say, another program holding it).
    bool Open(std::string& error, bool& damaged);
    bool Load(Connection& c, std::string& error);

    std::string path;
    Options options;
    std::unique_ptr<Connection> connection;
    std::string movedAside;
    bool keyIsNew = false;
};

}  // namespace engine

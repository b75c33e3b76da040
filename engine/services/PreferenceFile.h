#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/PreferenceStore.h"

namespace engine {

// The save on disk: one SQLite file holding the tables
//   plain(key TEXT PRIMARY KEY, type TEXT, value)
//   secure(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB)
//   engine(key TEXT PRIMARY KEY, type TEXT, value, mac BLOB)
// (the last for the engine's own state; a file made before it existed gets it at its next
// commit) with type one of int, bool, float, string (floats as the exact double of their 32-bit
// value, a NaN as NULL). Everything is read at open; writes are committed at flush in one
// transaction, so a crash leaves the file as it was before the flush or after it. A new save is
// built whole in a temporary file and given its name at its first commit. The MAC key is kept in
// its own file beside the save (KeyPath), created on first use with owner-only permissions.
//
// The file holds the player's progress, so it is never written over or reset in place without a
// copy kept aside. Nothing here throws.
// - A save that is damaged or not laid out as ours (the integrity check fails, a table, view,
//   index or trigger that is not ours, a header of another format) is moved aside (renamed, kept
//   for inspection), every entry that can still be read is carried into a fresh save, and what
//   was recovered is logged. A commit that finds the file damaged does the same in the same run.
// - A save signed with a key that is gone, damaged or belongs to another save (no signed value
//   verifies) is moved aside whole and a fresh one started.
// - A save that cannot be used now (held by another program, read-only by permission, an I/O
//   error, a key file that cannot be read) is left as it is and the run goes on in memory, logged
//   once; so is a save path that names anything but a regular file (a folder, a device, a
//   link): nothing is moved or created there.
// A save is recovered with the rows whose keys its format defines (see the constructor).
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
    // `format` gives the keys the save's format defines. A damaged save is recovered with only
    // those and the engine's own entries: a row whose key was damaged into another name would
    // otherwise stay for good, unread. None given, every readable row is recovered.
    PreferenceFile(std::string path, Options options, SaveKeyFormat format = {});
    ~PreferenceFile() override;

    const std::string& Path() const { return path; }
    static std::string KeyPath(std::string_view savePath);
    // False when nothing is saved this run (the run goes on in memory; that was logged).
    bool IsPersistent() const;
    // Where the save was moved aside (at open, or by a commit that found it damaged); empty if
    // it never was.
    const std::string& MovedAsidePath() const { return movedAside; }
    // Where the last copy kept by KeepCopyAside went; empty if none was kept.
    const std::string& CopiedAsidePath() const { return copiedAside; }

    bool KeepCopyAside(std::string_view why) override;

protected:
    bool Commit(const PendingCommit& changes) override;

private:
    struct Connection;
    struct Row;
    enum class State {
        File,    // a save of ours is open at the path
        Fresh,   // no save at the path yet: the first commit writes one whole
        Memory,  // nothing is saved this run
    };
    // How an attempt to use the file went.
    enum class Verdict { Ok, Damaged, Unusable };

    void Open();
    bool LoadOrCreateKey();
    void OpenExisting();
    Verdict Inspect(Connection& c, std::string& why);
    Verdict ReadRows(Connection& c, bool recovering, std::vector<Row>& rows, std::string& why);
    // Loads the rows read; false when none of the signed ones verifies (the key is not the save's).
    // Unless `dropUnverifiable`, then loading only what is not signed.
    bool LoadRows(std::vector<Row>& rows, bool dropUnverifiable);
    void Recover(std::unique_ptr<Connection> c, const std::string& why);
    // Whether the save's format defines the key in the part.
    bool Defines(Part part, std::string_view key) const;
    // Takes the rows whose keys the format does not define out; what the log says of them ("" for
    // none).
    std::string DropUndefinedKeys(std::vector<Row>& rows) const;
    void SetAsideSignedWithAnotherKey();
    // Moves the save aside for `fault` ("is damaged (...)"), logging it with `then` (what follows);
    // the state turns Fresh. False (logged; the state turns Memory) when it could not be moved.
    bool SetAside(const std::string& fault, const std::string& then);
    void CannotUse(const std::string& why);
    // Writes a whole save at the path, where none is: the parts `changes` commits as they read
    // now, the others as last committed.
    bool WriteFresh(const PendingCommit& changes, std::string& error);
    bool WriteChanges(Connection& c, Part part, const Changes& changes, std::string& error);
    bool OpenConnection(std::string& error);
    void ReportSaveFailure(const std::string& error);

    std::string path;
    Options options;
    SaveKeyFormat format;
    State state = State::Memory;
    std::unique_ptr<Connection> connection;
    std::string movedAside;
    std::string copiedAside;
    // Why the key had to be made anew ("its key file is gone"); empty when it was read.
    std::string newKeyReason;
    // The key file was created and its folder entry is not synced yet.
    bool keyEntryUnsynced = false;
    // The path holds an empty file (0 or 1 byte) that a fresh save may replace.
    bool replacesEmptyFile = false;
    // A failed commit was reported and nothing has been saved since.
    bool failureReported = false;
};

}  // namespace engine

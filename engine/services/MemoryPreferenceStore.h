#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/PreferenceStore.h"

namespace engine {

// A save kept in memory, with the behaviour of the save file: writes wait for a flush, secure and
// engine entries are committed with their MAC and verified when (re)loaded. Tests read what was
// committed, edit it behind the storage's back, and reload it as a new run of the game would.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    struct SecureEntry {
        PreferenceValue value;
        PreferenceMac::Tag tag;
    };
    using SecureEntries = std::map<std::string, SecureEntry, std::less<>>;
    // Which storages one commit wrote, joined by '+' in the order plain, secure, engine (e.g.
    // "plain+secure+engine", "secure").
    using CommitRecord = std::string;
    // What KeepCopyAside kept: the committed save at that moment, and why it was kept.
    struct Copy {
        std::string why;
        std::map<std::string, PreferenceValue, std::less<>> plain;
        SecureEntries secure;
    };

    MemoryPreferenceStore();

    const std::map<std::string, PreferenceValue, std::less<>>& CommittedPlain() const { return plain; }
    const SecureEntries& CommittedSecure() const { return secure; }
    const SecureEntries& CommittedEngineState() const { return engine; }
    const std::vector<CommitRecord>& Commits() const { return commits; }
    const std::vector<Copy>& CopiesKeptAside() const { return copies; }

    bool KeepCopyAside(std::string_view why) override;

    // Drops pending writes and reads the committed entries again, as the next run would.
    void Reload();
    // Changes a committed secure (or engine) value without its MAC, as an edited save file would.
    void TamperSecure(std::string_view key, PreferenceValue value);
    void TamperEngineState(std::string_view key, PreferenceValue value);
    // While set, commits fail (a full disk) and leave everything pending.
    void SetCommitsFail(bool fail) { commitsFail = fail; }
    // While set, no copy can be kept aside (a full disk).
    void SetCopiesFail(bool fail) { copiesFail = fail; }

protected:
    bool Commit(const PendingCommit& changes) override;

private:
    SecureEntries& Checked(Part part) { return part == Part::Engine ? engine : secure; }

    std::map<std::string, PreferenceValue, std::less<>> plain;
    SecureEntries secure;
    SecureEntries engine;
    std::vector<CommitRecord> commits;
    std::vector<Copy> copies;
    bool commitsFail = false;
    bool copiesFail = false;
};

}  // namespace engine

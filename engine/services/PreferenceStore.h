#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/PreferenceMac.h"
#include "engine/services/PreferenceStorage.h"

namespace engine {

// One save: the game's plain and tamper-resistant storages and the engine's own state, over one
// backing store. The engine's state (the trusted clock's latest time, say) is tamper-resistant like
// the secure storage but kept apart from it, so the game's storages hold exactly the game's keys.
// Each storage's Flush commits its own pending writes; FlushAll commits all three in a single
// transaction, so that a save made of several writes is never left half done. Main thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    IPreferenceStorage& Plain();
    ISecurePreferenceStorage& Secure();
    ISecurePreferenceStorage& EngineState();
    bool FlushAll();
    bool HasPendingChanges() const;
    // Keeps a copy of the save as last committed beside it, named as a damaged save moved aside
    // is, before something writes over the player's progress (`why` says what, for the log).
    // False, with a log line, when no copy could be kept; true when there is nothing to copy.
    virtual bool KeepCopyAside(std::string_view why) = 0;
    // What log lines call this save: its file, or "memory".
    const std::string& Name() const { return name; }

protected:
    // The storages of a save, in the order a commit writes them.
    enum class Part : std::size_t { Plain, Secure, Engine };
    static constexpr std::array<Part, 3> Parts = {Part::Plain, Part::Secure, Part::Engine};
    // "plain", "secure", "engine": how log lines, tables and commit records name the part.
    static std::string_view PartName(Part part);
    // Whether the part's entries carry a MAC.
    static bool IsChecked(Part part) { return part != Part::Plain; }

    // One pending change; no value means the key is deleted.
    struct Change {
        const std::string* key;
        const PreferenceValue* value;
    };
    // In key order, each key once.
    using Changes = std::vector<Change>;
    // What one commit writes, by part: the changes of each storage that has any (null: nothing for
    // that one).
    struct PendingCommit {
        std::array<const Changes*, Parts.size()> byPart{};
        const Changes* operator[](Part part) const { return byPart[static_cast<std::size_t>(part)]; }
    };

    explicit PreferenceStore(std::string storeName);

    // Writes the changes atomically. On failure nothing may have been written; the changes stay
    // pending.
    virtual bool Commit(const PendingCommit& changes) = 0;

    // Loading what the backing store holds. Clearing drops everything, pending changes included.
    void ClearLoaded();
    // For a checked part, a value whose MAC does not verify is left out (it reads as missing), with
    // one log line; the plain part takes no tag. The second form takes the verdict of Verifies.
    void LoadEntry(Part part, std::string key, PreferenceValue value,
                   std::span<const unsigned char> tag = {});
    void LoadEntry(Part part, std::string key, PreferenceValue value, bool verified);
    // Whether an entry of the part carries the MAC it was stored with (always, for the plain part).
    bool Verifies(Part part, std::string_view key, const PreferenceValue& value,
                  std::span<const unsigned char> tag) const;
    // Every entry the part holds, in key order: with `pending`, as it reads now (what a save
    // written from scratch holds); without, only the entries with no change pending (as the last
    // commit left them).
    Changes AllEntries(Part part, bool pending) const;
    // The MAC an entry of a checked part is stored with.
    PreferenceMac::Tag Sign(Part part, std::string_view key, const PreferenceValue& value) const;

    PreferenceMac& Mac() { return mac; }
    void SetName(std::string storeName) { name = std::move(storeName); }

private:
    class Table;
    template <class Interface>
    class View;
    class PlainView;
    class SecureView;

    static unsigned Bit(Part part) { return 1u << static_cast<std::size_t>(part); }
    static PreferenceMac::Scope ScopeOf(Part part) {
        return part == Part::Engine ? PreferenceMac::Scope::Engine : PreferenceMac::Scope::Secure;
    }
    Table& TableOf(Part part) const { return *tables[static_cast<std::size_t>(part)]; }
    // Commits the pending changes of the parts whose bits are set.
    bool FlushParts(unsigned parts);

    std::string name;
    PreferenceMac mac;
    std::array<std::unique_ptr<Table>, Parts.size()> tables;
    std::unique_ptr<PlainView> plainView;
    std::unique_ptr<SecureView> secureView;
    std::unique_ptr<SecureView> engineView;
};

}  // namespace engine

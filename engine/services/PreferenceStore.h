#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/PreferenceMac.h"
#include "engine/services/PreferenceStorage.h"

namespace engine {

// One save: the plain and the tamper-resistant storage over one backing store. Each storage's
// Flush commits its own pending writes; FlushAll commits both in a single transaction, so that a
// save made of several writes is never left half done. Main thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    IPreferenceStorage& Plain();
    ISecurePreferenceStorage& Secure();
    bool FlushAll();
    bool HasPendingChanges() const;
    // What log lines call this save: its file, or "memory".
    const std::string& Name() const { return name; }

protected:
    // One pending change; no value means the key is deleted.
    struct Change {
        const std::string* key;
        const PreferenceValue* value;
    };
    // In key order, each key once.
    using Changes = std::vector<Change>;

    explicit PreferenceStore(std::string storeName);

    // Writes the changes of the storages that have any (null: nothing for that one) atomically.
    // On failure nothing may have been written; the changes stay pending.
    virtual bool Commit(const Changes* plain, const Changes* secure) = 0;

    // Loading what the backing store holds. Clearing drops everything, pending changes included.
    void ClearLoaded();
    void LoadPlain(std::string key, PreferenceValue value);
    // A value whose MAC does not verify is left out (it reads as missing), with one log line.
    void LoadSecure(std::string key, PreferenceValue value, std::span<const unsigned char> tag);

    PreferenceMac& Mac() { return mac; }
    void SetName(std::string storeName) { name = std::move(storeName); }

private:
    class Table;
    template <class Interface>
    class View;
    class PlainView;
    class SecureView;

    bool FlushTables(bool plain, bool secure);

    std::string name;
    PreferenceMac mac;
    std::unique_ptr<Table> plainTable;
    std::unique_ptr<Table> secureTable;
    std::unique_ptr<PlainView> plainView;
    std::unique_ptr<SecureView> secureView;
};

}  // namespace engine

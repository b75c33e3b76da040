/*
 * Keeps each part's values in a table in memory and hands out views that read and write it. A
 * write shows in the next read at once and marks its entry pending. A flush gathers the pending
 * changes of the chosen parts, hands them to the derived class's Commit in one call, and drops the
 * marks only if that succeeds. Loading runs the other way: entries come in through LoadEntry,
 * which keeps out a checked entry whose MAC does not verify. Changes are bare pointers into the
 * tables, so they are to be used before the tables change again.
 */
#include "engine/services/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::string_view PreferenceTypeName(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int:
            return "int";
        case PreferenceType::Bool:
            return "bool";
        case PreferenceType::Float:
            return "float";
        case PreferenceType::String:
            return "string";
    }
    // Reached only by a value outside the enum. Without a default label, a compiler can warn when
    // a new type has no case.
    return "?";
}

// Searches by PreferenceTypeName, so the two directions cannot disagree. The match is exact: "Int"
// gives nullopt.
std::optional<PreferenceType> PreferenceTypeFromName(std::string_view name) {
    for (auto type :
         {PreferenceType::Int, PreferenceType::Bool, PreferenceType::Float, PreferenceType::String}) {
        if (PreferenceTypeName(type) == name) return type;
    }
    return std::nullopt;
}

namespace {
// Together with std::equal_to<>, `is_transparent` lets the entry map be searched by string_view
// without building a std::string for each read.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
}  // namespace

// What one storage's readers see (loaded values with every write since applied), and which of its
// entries are still to be committed.
class PreferenceStore::Table {
public:
    Table(const PreferenceStore& storeRef, std::string_view tableName) : store(storeRef), name(tableName) {}

    // Null both for a key that was never there and for one whose deletion is still to be
    // committed.
    const PreferenceValue* Find(std::string_view key) const {
        const auto it = entries.find(key);
        return it == entries.end() || !it->second.value ? nullptr : &*it->second.value;
    }

    // The stored type must be exactly T, as nothing is converted: an int 3 read as a float gives
    // the fallback.
    template <class T>
    T Get(std::string_view key, T fallback) {
        const PreferenceValue* found = Find(key);
        if (found == nullptr) return fallback;
        if (const T* value = std::get_if<T>(found)) return *value;
        // The insert succeeds only the first time, so a key misread every frame logs one line
        // until the table is cleared.
        if (mismatchReported.insert(std::string(key)).second) {
            Log::Warning("Preferences: " + store.Name() + ", " + name + " key \"" + std::string(key) +
                         "\" holds " + std::string(PreferenceTypeName(TypeOf(*found))) + ", read as " +
                         std::string(PreferenceTypeName(TypeOf(PreferenceValue(fallback)))) +
                         "; using the default");
        }
        return fallback;
    }

    void Set(std::string_view key, PreferenceValue value) { Touch(key).value = std::move(value); }

    // Also recorded when nothing readable is there: an entry dropped at load (one that failed its
    // check) still goes from the backing store.
    void Delete(std::string_view key) { Touch(key).value.reset(); }

    bool HasPending() const { return !pendingKeys.empty(); }

    // Deletions awaiting a commit still have entries, so the map's size would be too high: five
    // entries with one of them deleted count as 4.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                      [](const auto& e) { return e.second.value.has_value(); }));
    }

    // A pending deletion is left out either way. Without `withPending`, an overwritten key is left
    // out altogether, because its committed value is no longer held here.
    Changes All(bool withPending) const {
        Changes all;
        all.reserve(entries.size());
        for (const auto& [key, entry] : entries) {
            if (entry.value && (withPending || !entry.pending)) all.push_back({&key, &*entry.value});
        }
        std::sort(all.begin(), all.end(), [](const Change& a, const Change& b) { return *a.key < *b.key; });
        return all;
    }

    void ForEachKeyStartingWith(std::string_view prefix,
                                const std::function<void(std::string_view key)>& visit) const {
        // Keys sharing a prefix lie next to each other in key order, so the walk ends at the first
        // that differs. The visitor may set or delete keys, which leaves the nodes in place, but
        // must not flush: that erases deleted entries, perhaps the one the iterator stands on.
        for (auto it = ordered.lower_bound(prefix); it != ordered.end() && it->first.starts_with(prefix);
             ++it) {
            if (it->second->value) visit(it->first);
        }
    }

    Changes PendingChanges() {
        std::sort(pendingKeys.begin(), pendingKeys.end(),
                  [](const std::string* a, const std::string* b) { return *a < *b; });
        Changes changes;
        changes.reserve(pendingKeys.size());
        // Find gives null for a deleted key, which is how a Change spells a deletion.
        for (const std::string* key : pendingKeys) changes.push_back({key, Find(*key)});
        return changes;
    }

    // Deleted entries go only now. Until the commit succeeded they had to stay, so that a failed
    // one could be tried again with the same deletions.
    void MarkCommitted() {
        for (const std::string* key : pendingKeys) {
            const auto it = entries.find(*key);
            it->second.pending = false;
            if (!it->second.value) {
                // The ordered row goes first, since its key is a view of the string that the entry
                // owns.
                ordered.erase(it->first);
                entries.erase(it);
            }
        }
        pendingKeys.clear();
    }

    void Load(std::string key, PreferenceValue value) {
        const auto [it, added] = entries.insert_or_assign(std::move(key), Entry{std::move(value), false});
        // A key loaded again has its value replaced inside the same node, so the row it already
        // has still points at the right entry.
        if (added) ordered.emplace(it->first, &it->second);
    }

    // The ordered rows and pending keys point into the entries, so all of them must be emptied
    // together.
    void Clear() {
        entries.clear();
        ordered.clear();
        pendingKeys.clear();
        mismatchReported.clear();
    }

private:
    struct Entry {
        // Empty means deleted, with the deletion still to be committed.
        std::optional<PreferenceValue> value;
        bool pending = false;
    };

    // Finds or creates the entry and lists it as pending on its first change only. Five writes to
    // one key before a flush therefore make one change, carrying the last value.
    Entry& Touch(std::string_view key) {
        auto it = entries.find(key);
        if (it == entries.end()) {
            it = entries.emplace(std::string(key), Entry{}).first;
            ordered.emplace(it->first, &it->second);
        }
        if (!it->second.pending) {
            it->second.pending = true;
            // Keys of a node-based map stay where they are while the map grows.
            pendingKeys.push_back(&it->first);
        }
        return it->second;
    }

    // Asked for its name when a warning is written, not before, because SetName can change it
    // after the tables are built.
    const PreferenceStore& store;
    std::string name;
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
    // The same entries in key order (a node-based map keeps its keys and values in place), so
    // that the keys under a prefix are found without a walk over all of them.
    std::map<std::string_view, const Entry*> ordered;
    // Points at keys owned by `entries`, in order of first change until PendingChanges sorts them.
    std::vector<const std::string*> pendingKeys;
    std::set<std::string, std::less<>> mismatchReported;
};

// The calls every storage shares; the checked ones add booleans.
template <class Interface>
class PreferenceStore::View : public Interface {
public:
    // The table is looked up once and kept by reference. That holds because the store builds its
    // tables before its views and later empties them in place instead of replacing them.
    View(PreferenceStore& storeRef, Part viewedPart)
        : store(storeRef), table(storeRef.TableOf(viewedPart)), part(viewedPart) {}

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override {
        return table.Get(key, defaultValue);
    }
    void SetInt(std::string_view key, std::int32_t value) override { table.Set(key, value); }
    float GetFloat(std::string_view key, float defaultValue) override { return table.Get(key, defaultValue); }
    void SetFloat(std::string_view key, float value) override {
        // A NaN keeps being a NaN, not its particular bits (the file cannot keep them).
        table.Set(key, std::isnan(value) ? std::numeric_limits<float>::quiet_NaN() : value);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        return table.Get(key, std::string(defaultValue));
    }
    void SetString(std::string_view key, std::string_view value) override {
        table.Set(key, std::string(value));
    }
    // True whatever type is held, so a key can exist while a getter of another type returns its
    // default.
    bool HasKey(std::string_view key) override { return table.Find(key) != nullptr; }
    void DeleteKey(std::string_view key) override { table.Delete(key); }
    void ForEachKeyStartingWith(std::string_view prefix,
                                const std::function<void(std::string_view key)>& visit) override {
        table.ForEachKeyStartingWith(prefix, visit);
    }
    std::size_t KeyCount() override { return table.Count(); }
    bool Flush() override { return store.FlushParts(Bit(part)); }

protected:
    PreferenceStore& store;
    Table& table;
    Part part;
};

class PreferenceStore::PlainView final : public View<IPreferenceStorage> {
public:
    using View::View;
};

// Serves both checked parts; only the part given to the constructor tells them apart.
class PreferenceStore::SecureView final : public View<ISecurePreferenceStorage> {
public:
    using View::View;
    // Bools and ints are distinct stored types: a 1 written with SetInt does not read as true
    // here.
    bool GetBool(std::string_view key, bool defaultValue) override { return table.Get(key, defaultValue); }
    void SetBool(std::string_view key, bool value) override { table.Set(key, value); }
};

std::string_view PreferenceStore::PartName(Part part) {
    switch (part) {
        case Part::Plain:
            return "plain";
        case Part::Secure:
            return "secure";
        case Part::Engine:
            return "engine";
    }
    return "?";
}

PreferenceStore::PreferenceStore(std::string storeName) : name(std::move(storeName)) {
    // Must come before the views, whose constructors look up their table.
    for (const Part part : Parts) {
        tables[static_cast<std::size_t>(part)] = std::make_unique<Table>(*this, PartName(part));
    }
    plainView = std::make_unique<PlainView>(*this, Part::Plain);
    secureView = std::make_unique<SecureView>(*this, Part::Secure);
    engineView = std::make_unique<SecureView>(*this, Part::Engine);
}

// Defined here because the unique_ptr members need the complete Table and view types to destroy
// them.
PreferenceStore::~PreferenceStore() = default;

IPreferenceStorage& PreferenceStore::Plain() {
    return *plainView;
}
ISecurePreferenceStorage& PreferenceStore::Secure() {
    return *secureView;
}
ISecurePreferenceStorage& PreferenceStore::EngineState() {
    return *engineView;
}

bool PreferenceStore::FlushAll() {
    // Sets every part's bit; the bits beyond the last part are never looked at.
    return FlushParts(~0u);
}

bool PreferenceStore::HasPendingChanges() const {
    return std::any_of(Parts.begin(), Parts.end(), [this](Part part) { return TableOf(part).HasPending(); });
}

// `parts` has one bit per part, so the secure part, at index 1, is 2. With nothing pending in the
// chosen parts it returns true without calling Commit.
bool PreferenceStore::FlushParts(unsigned parts) {
    // Owns the lists that `commit` points to, so it has to live until Commit returns.
    std::array<Changes, Parts.size()> changes;
    PendingCommit commit;
    for (const Part part : Parts) {
        const auto i = static_cast<std::size_t>(part);
        if ((parts & Bit(part)) == 0 || !TableOf(part).HasPending()) continue;
        changes[i] = TableOf(part).PendingChanges();
        commit.byPart[i] = &changes[i];
    }
    if (std::all_of(commit.byPart.begin(), commit.byPart.end(),
                    [](const Changes* c) { return c == nullptr; }))
        return true;
    // The pending marks are untouched on failure, so the next flush sends these changes again
    // along with any newer ones.
    if (!Commit(commit)) return false;
    for (const Part part : Parts) {
        // Only the null test is made on the commit by now, since MarkCommitted erases keys that
        // its changes point at.
        if (commit[part] != nullptr) TableOf(part).MarkCommitted();
    }
    return true;
}

void PreferenceStore::ClearLoaded() {
    for (const auto& table : tables) table->Clear();
}

void PreferenceStore::LoadEntry(Part part, std::string key, PreferenceValue value,
                                std::span<const unsigned char> tag) {
    // Worked out before the next line moves the key and value away. The bool then selects the
    // other overload.
    const bool verified = Verifies(part, key, value, tag);
    LoadEntry(part, std::move(key), std::move(value), verified);
}

bool PreferenceStore::Verifies(Part part, std::string_view key, const PreferenceValue& value,
                               std::span<const unsigned char> tag) const {
    // The plain part passes without the MAC being consulted.
    return !IsChecked(part) || mac.Verify(key, value, tag, ScopeOf(part));
}

PreferenceStore::Changes PreferenceStore::AllEntries(Part part, bool pending) const {
    return TableOf(part).All(pending);
}

void PreferenceStore::LoadEntry(Part part, std::string key, PreferenceValue value, bool verified) {
    if (!verified) {
        Log::Warning("Preferences: " + name + ", " + std::string(PartName(part)) + " key \"" + key +
                     "\" failed its integrity check and reads as missing");
        // Nothing is marked pending for the dropped entry, so loading alone does not ask for its
        // removal; a later write or delete of the key does.
        return;
    }
    TableOf(part).Load(std::move(key), std::move(value));
}

PreferenceMac::Tag PreferenceStore::Sign(Part part, std::string_view key,
                                         const PreferenceValue& value) const {
    // The scope has to be the one Verifies uses for the same part, or entries signed here would
    // fail their check when loaded.
    return mac.Compute(key, value, ScopeOf(part));
}

}  // namespace engine

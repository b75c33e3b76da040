/*
 * Holds the committed save in maps, in place of a file on disk. Commit applies a batch of changes
 * to those maps, signing the secure and engine entries, and Reload feeds the maps back through
 * LoadEntry with their stored tags. The tamper calls edit the same maps in between without
 * signing, so a changed value meets its old tag at the next Reload.
 */
#include "engine/services/MemoryPreferenceStore.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Sets or erases one committed entry.
template <class Map, class Make>
void Apply(Map& map, const std::string& key, const PreferenceValue* value, Make make) {
    // A null value stands for a deletion; deleting a key that was never committed does nothing.
    if (value != nullptr) {
        map.insert_or_assign(key, make(*value));
    } else if (const auto it = map.find(key); it != map.end()) {
        map.erase(it);
    }
}

void Tamper(MemoryPreferenceStore::SecureEntries& entries, std::string_view key, PreferenceValue value) {
    const auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.value = std::move(value);
    } else {
        // A key not yet committed gets an entry whose tag was not made by Sign.
        entries.emplace(std::string(key),
                        MemoryPreferenceStore::SecureEntry{std::move(value), PreferenceMac::Tag{}});
    }
}

}  // namespace

MemoryPreferenceStore::MemoryPreferenceStore() : PreferenceStore("memory") {}

bool MemoryPreferenceStore::Commit(const PendingCommit& changes) {
    // Checked before any map is touched, so a failed commit changes nothing and adds no record.
    if (commitsFail) {
        Log::Error("Preferences: could not save " + Name() +
                   " (commits are set to fail); changes kept for the next flush");
        return false;
    }
    CommitRecord record;
    for (const Part part : Parts) {
        if (changes[part] == nullptr) continue;
        for (const Change& c : *changes[part]) {
            if (part == Part::Plain) {
                Apply(plain, *c.key, c.value, [](const PreferenceValue& v) { return v; });
            } else {
                Apply(Checked(part), *c.key, c.value, [&](const PreferenceValue& v) {
                    return SecureEntry{v, Sign(part, *c.key, v)};
                });
            }
        }
        // Changes to plain and engine alone give "plain+engine"; a part with a non-null but empty
        // list is still named.
        record += (record.empty() ? "" : "+") + std::string(PartName(part));
    }
    commits.push_back(std::move(record));
    return true;
}

bool MemoryPreferenceStore::KeepCopyAside(std::string_view why) {
    if (copiesFail) {
        Log::Error("Preferences: could not keep a copy of " + Name() + " aside (copies are set to fail)");
        return false;
    }
    // Engine entries are not part of the copy.
    copies.push_back({std::string(why), plain, secure});
    return true;
}

void MemoryPreferenceStore::Reload() {
    ClearLoaded();
    for (const auto& [key, value] : plain) LoadEntry(Part::Plain, key, value);
    for (const Part part : {Part::Secure, Part::Engine}) {
        for (const auto& [key, entry] : Checked(part)) LoadEntry(part, key, entry.value, entry.tag);
    }
}

void MemoryPreferenceStore::TamperSecure(std::string_view key, PreferenceValue value) {
    Tamper(secure, key, std::move(value));
}

void MemoryPreferenceStore::TamperEngineState(std::string_view key, PreferenceValue value) {
    Tamper(engine, key, std::move(value));
}

}  // namespace engine

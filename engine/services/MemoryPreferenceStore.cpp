#include "engine/services/MemoryPreferenceStore.h"

#include "engine/core/Log.h"

namespace engine {

MemoryPreferenceStore::MemoryPreferenceStore() : PreferenceStore("memory") {}

bool MemoryPreferenceStore::Commit(const Changes* plainChanges, const Changes* secureChanges) {
    if (commitsFail) {
        Log::Error("Preferences: could not save " + Name() +
                   " (commits are set to fail); changes kept for the next flush");
        return false;
    }
    if (plainChanges != nullptr) {
        for (const Change& c : *plainChanges) {
            if (c.value != nullptr) {
                plain.insert_or_assign(*c.key, *c.value);
            } else if (const auto it = plain.find(*c.key); it != plain.end()) {
                plain.erase(it);
            }
        }
    }
    if (secureChanges != nullptr) {
        for (const Change& c : *secureChanges) {
            if (c.value != nullptr) {
                secure.insert_or_assign(*c.key, SecureEntry{*c.value, Mac().Compute(*c.key, *c.value)});
            } else if (const auto it = secure.find(*c.key); it != secure.end()) {
                secure.erase(it);
            }
        }
    }
    commits.emplace_back(plainChanges && secureChanges ? "both" : plainChanges ? "plain" : "secure");
    return true;
}

void MemoryPreferenceStore::Reload() {
    ClearLoaded();
    for (const auto& [key, value] : plain) LoadPlain(key, value);
    for (const auto& [key, entry] : secure) LoadSecure(key, entry.value, entry.tag);
}

void MemoryPreferenceStore::TamperSecure(std::string_view key, PreferenceValue value) {
    const auto it = secure.find(key);
    if (it != secure.end()) {
        it->second.value = std::move(value);
    } else {
        secure.emplace(std::string(key), SecureEntry{std::move(value), PreferenceMac::Tag{}});
    }
}

}  // namespace engine

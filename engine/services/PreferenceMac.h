#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/PreferenceStorage.h"

namespace engine {

// The keyed MAC that protects a tamper-resistant entry (keyed BLAKE2b): it covers the storage the
// entry is kept in and the entry's key, type and value, so a value cannot be edited, moved to
// another key or storage, or retyped without the per-install key.
class PreferenceMac {
public:
    // The storage an entry is kept in: the game's tamper-resistant one or the engine's own state.
    enum class Scope { Secure, Engine };

    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t TagSize = 32;
    using Key = std::array<unsigned char, KeySize>;
    using Tag = std::array<unsigned char, TagSize>;

    // A fresh random key.
    PreferenceMac();
    explicit PreferenceMac(const Key& key);
    ~PreferenceMac();
    PreferenceMac(const PreferenceMac&) = delete;
    PreferenceMac& operator=(const PreferenceMac&) = delete;

    void SetKey(const Key& key);
    Tag Compute(std::string_view entryKey, const PreferenceValue& value, Scope scope = Scope::Secure) const;
    bool Verify(std::string_view entryKey, const PreferenceValue& value, std::span<const unsigned char> tag,
                Scope scope = Scope::Secure) const;

    static Key RandomKey();

private:
    struct KeyedState;

    // The hash state once keyed, copied for every entry instead of keying again.
    std::unique_ptr<KeyedState> keyed;
    mutable std::string message;
};

}  // namespace engine

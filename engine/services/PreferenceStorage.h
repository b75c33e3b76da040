#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The value types of the preference storages, with the names they are stored under.
enum class PreferenceType { Int = 0, Bool = 1, Float = 2, String = 3 };
// Alternatives in PreferenceType order.
using PreferenceValue = std::variant<std::int32_t, bool, float, std::string>;

std::string_view PreferenceTypeName(PreferenceType type);
std::optional<PreferenceType> PreferenceTypeFromName(std::string_view name);
inline PreferenceType TypeOf(const PreferenceValue& value) {
    return static_cast<PreferenceType>(value.index());
}

// What both preference storages offer. Reads see every write at once; writes reach the disk only at
// Flush. Reading a key that holds another type gives the default (and one log line). Main thread only.
class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Calls `visit` with every key held now that begins with `prefix`, in key order; costs the
    // keys found, not a walk over the whole storage. The storage must not change meanwhile.
    virtual void ForEachKeyStartingWith(std::string_view prefix,
                                        const std::function<void(std::string_view key)>& visit) = 0;
    // How many keys the storage holds now (what was loaded, with every write since).
    virtual std::size_t KeyCount() = 0;
    // Commits this storage's pending writes in one transaction. False (with a log line) when they
    // could not be written; they stay pending for the next flush.
    virtual bool Flush() = 0;
};

// The plain storage of the device: ints, floats and strings.
class IPreferenceStorage : public IKeyValueStorage {};

// The tamper-resistant storage, which adds booleans: every value carries a keyed MAC over its key,
// type and value, and a value whose MAC does not verify reads as missing. It protects against
// editing the save file, not against someone who also reads the per-install key beside it.
class ISecurePreferenceStorage : public IKeyValueStorage {
public:
    virtual bool GetBool(std::string_view key, bool defaultValue = false) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
};

// Which keys a save's format defines in the plain and in the secure storage (the engine's own
// entries are the engine's business). A storage without a test takes every key.
struct SaveKeyFormat {
    std::function<bool(std::string_view key)> plain;
    std::function<bool(std::string_view key)> secure;

    bool Given() const { return plain || secure; }
};

}  // namespace engine

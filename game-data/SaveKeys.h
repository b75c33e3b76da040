#pragma once

// The building blocks of the save format: how keys are spelled, how each value type is written
// into and read from the two preference storages, and the passes (load, save, defaults, key names)
// that one description of a section's keys is run through. A section lists its keys once, as
// calls on a KeyPass; which pass it is decides whether the call reads the key into the field,
// writes the field, writes the default, or only notes the key's name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/DateTime.h"

namespace engine {
class IPreferenceStorage;
class ISecurePreferenceStorage;
}  // namespace engine

namespace game {

// Which storage a key lives in. A key is never written to the other one.
enum class KeyStorage { Plain, Secure };

// Spells keys from pieces with nothing between them; indices in decimal. One builder is reused
// for the many keys of one record: Mark() fixes the record's prefix and operator() appends one
// field ending to it. The returned view lives until the builder changes.
class SaveKey {
public:
    SaveKey() = default;
    explicit SaveKey(std::string_view prefix) { Begin(prefix); }

    SaveKey& Begin(std::string_view prefix);
    SaveKey& Append(std::string_view piece);
    SaveKey& Append(int32_t index);
    SaveKey& Mark();
    std::string_view operator()(std::string_view ending);
    std::string_view Text() const { return text; }

private:
    std::string text;
    size_t mark = 0;
};

// Date-times are saved as the decimal text of their 64-bit binary form; "0" means none.
std::string EncodeDateTime(const engine::DateTime& value);
// The date-time of a saved text, or nothing when the text is not a decimal 64-bit number or does
// not encode a possible date-time. "0" decodes to the zero date-time.
std::optional<engine::DateTime> DecodeDateTime(std::string_view text);

// One run over a section's keys.
class KeyPass {
public:
    KeyPass() = default;
    virtual ~KeyPass() = default;
    KeyPass(const KeyPass&) = delete;
    KeyPass& operator=(const KeyPass&) = delete;

    // A 32-bit integer.
    virtual void Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t fallback) = 0;
    // A boolean: the storage's own type in the secure storage, the integer 1 or 0 in the plain one.
    virtual void Bool(KeyStorage storage, std::string_view key, bool& field, bool fallback) = 0;
    // A 32-bit float.
    virtual void Float(KeyStorage storage, std::string_view key, float& field, float fallback) = 0;
    // A date-time, in the plain storage; its default is always the current time.
    virtual void Time(std::string_view key, engine::DateTime& field) = 0;
};

// A pass that reads or writes the two storages.
class StoragePass : public KeyPass {
public:
    StoragePass(engine::IPreferenceStorage& plainStorage, engine::ISecurePreferenceStorage& secureStorage)
        : plain(plainStorage), secure(secureStorage) {}

protected:
    // Writing a value in the encoding of its type.
    void WriteInt(KeyStorage storage, std::string_view key, int32_t value);
    void WriteBool(KeyStorage storage, std::string_view key, bool value);
    void WriteFloat(KeyStorage storage, std::string_view key, float value);
    void WriteTime(std::string_view key, const engine::DateTime& value);
    bool Has(KeyStorage storage, std::string_view key);

    engine::IPreferenceStorage& plain;
    engine::ISecurePreferenceStorage& secure;
};

// Reads every key into its field; a missing key gives the default.
class LoadPass final : public StoragePass {
public:
    // `now` is what a missing or zero date-time loads as; `storeName` names the save in log lines.
    LoadPass(engine::IPreferenceStorage& plainStorage, engine::ISecurePreferenceStorage& secureStorage,
             engine::DateTime now, std::string storeName);

    void Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t fallback) override;
    void Bool(KeyStorage storage, std::string_view key, bool& field, bool fallback) override;
    void Float(KeyStorage storage, std::string_view key, float& field, float fallback) override;
    void Time(std::string_view key, engine::DateTime& field) override;

private:
    engine::DateTime now;
    std::string storeName;
};

// Writes every field.
class SavePass final : public StoragePass {
public:
    using StoragePass::StoragePass;

    void Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t fallback) override;
    void Bool(KeyStorage storage, std::string_view key, bool& field, bool fallback) override;
    void Float(KeyStorage storage, std::string_view key, float& field, float fallback) override;
    void Time(std::string_view key, engine::DateTime& field) override;
};

// Writes the default of every key that is missing from its storage, or of every key when forced.
// Fields are left alone.
class DefaultsPass final : public StoragePass {
public:
    DefaultsPass(engine::IPreferenceStorage& plainStorage, engine::ISecurePreferenceStorage& secureStorage,
                 bool force, engine::DateTime now);

    void Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t fallback) override;
    void Bool(KeyStorage storage, std::string_view key, bool& field, bool fallback) override;
    void Float(KeyStorage storage, std::string_view key, float& field, float fallback) override;
    void Time(std::string_view key, engine::DateTime& field) override;

private:
    bool Wanted(KeyStorage storage, std::string_view key);

    bool force;
    engine::DateTime now;
};

// Lists the keys visited, in order, with their storages; touches no storage and no field.
class KeyNamesPass final : public KeyPass {
public:
    struct Key {
        KeyStorage storage;
        std::string name;
    };
    const std::vector<Key>& Keys() const { return keys; }

    void Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t fallback) override;
    void Bool(KeyStorage storage, std::string_view key, bool& field, bool fallback) override;
    void Float(KeyStorage storage, std::string_view key, float& field, float fallback) override;
    void Time(std::string_view key, engine::DateTime& field) override;

private:
    std::vector<Key> keys;
};

// Reads the index SaveKey::Append spells for a number from 0 to the largest 32-bit integer (decimal
// with no sign and no leading zero) at the front of `text` and drops it from `text`; nothing, and
// `text` as it was, when it does not start with one.
std::optional<int32_t> TakeIndex(std::string_view& text);

// The keys of a family of numbered entries (the entries of a saved list, say): the prefix, the
// entry's number, then one of the entry's field endings. With `inner`, the entry holds numbered
// parts of its own: prefix, number, inner, number, ending (a sticker of a collection).
struct EntryKeys {
    std::string prefix;
    std::vector<std::string> endings;
    std::string inner;

    // The entry (first) number of a key of the family; nothing for any other key.
    std::optional<int32_t> EntryOf(std::string_view key) const;
};

// The number of entries that a stored list-size key claims: 0 when missing. A negative size
// reads as 0 and one above `maxSize` as `maxSize`, each with a log line naming the save and the
// key, so a damaged save never makes the store walk billions of entries.
struct ListSize {
    int32_t claimed = 0;
    // The key holds no size from 0 to `maxSize`, and that was logged (here, or by the storage for
    // a value of another type).
    bool reported = false;
};
ListSize ReadListSize(engine::IPreferenceStorage& plain, std::string_view key, int32_t maxSize,
                      std::string_view storeName);

}  // namespace game

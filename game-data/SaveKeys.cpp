/*
 * Spells preference keys, moves values between fields and the two storages, and parses key names
 * back into entry numbers. A key built with SaveKey goes to a pass, whose virtual method settles
 * what happens to the storage or the field. SavePass and DefaultsPass share the Write helpers of
 * StoragePass, so a default is encoded exactly like a saved value. LoadPass decodes those same
 * forms, so a change to an encoding has to be made on both sides. In the other direction,
 * EntryKeys::EntryOf uses TakeIndex to undo what SaveKey::Append spelled.
 */
#include "game-data/SaveKeys.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/PreferenceStorage.h"

namespace game {

// Sets the mark as well, so operator() can follow directly when the prefix needs no index.
SaveKey& SaveKey::Begin(std::string_view prefix) {
    text.assign(prefix);
    mark = text.size();
    return *this;
}

// Leaves the mark where it was: a piece appended after the last Mark() is cut off again by the
// next operator() call.
SaveKey& SaveKey::Append(std::string_view piece) {
    text.append(piece);
    return *this;
}

SaveKey& SaveKey::Append(int32_t index) {
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, index);
    (void)error;  // sixteen characters always hold a 32-bit integer
    // to_chars writes no terminating zero, so only `end` tells where the digits stop.
    text.append(digits, end);
    return *this;
}

SaveKey& SaveKey::Mark() {
    mark = text.size();
    return *this;
}

// Cuts the previous ending before adding the new one. After Begin("a").Append(3).Mark(), the
// endings "_x" and "_y" give "a3_x" and then "a3_y". Both share one buffer, so a key that must
// outlast the next call has to be copied.
std::string_view SaveKey::operator()(std::string_view ending) {
    text.resize(mark);
    text.append(ending);
    return text;
}

std::string EncodeDateTime(const engine::DateTime& value) { return std::to_string(value.ToBinary()); }

std::optional<engine::DateTime> DecodeDateTime(std::string_view text) {
    std::int64_t binary = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, binary);
    // Empty text and out-of-range numbers set `error`; a tail such as the "x" of "12x" leaves
    // `end` short of `last`. Both count as unreadable.
    if (error != std::errc() || end != last) return std::nullopt;
    if (binary == 0) return engine::DateTime();
    return engine::DateTime::TryFromBinary(binary);
}

// The current time is taken once, so all the missing times of one load get the same value.
LoadPass::LoadPass(engine::IPreferenceStorage& plainStorage, engine::ISecurePreferenceStorage& secureStorage,
                   engine::DateTime nowValue, std::string name)
    : StoragePass(plainStorage, secureStorage), now(nowValue), storeName(std::move(name)) {}

void LoadPass::Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t fallback) {
    field = storage == KeyStorage::Secure ? secure.GetInt(key, fallback) : plain.GetInt(key, fallback);
}

// The plain storage has the boolean as an integer, so the default is turned into 1 or 0 before it
// is passed on.
void LoadPass::Bool(KeyStorage storage, std::string_view key, bool& field, bool fallback) {
    if (storage == KeyStorage::Secure) {
        field = secure.GetBool(key, fallback);
    } else {
        // Any non-zero integer reads as true.
        field = plain.GetInt(key, fallback ? 1 : 0) != 0;
    }
}

void LoadPass::Float(KeyStorage storage, std::string_view key, float& field, float fallback) {
    field = storage == KeyStorage::Secure ? secure.GetFloat(key, fallback) : plain.GetFloat(key, fallback);
}

void LoadPass::Time(std::string_view key, engine::DateTime& field) {
    // The default "0" decodes without an error, so a missing key becomes the current time
    // silently, while unreadable text is logged first.
    const std::string text = plain.GetString(key, "0");
    std::optional<engine::DateTime> value = DecodeDateTime(text);
    if (!value) {
        engine::Log::Warning("DATA : " + storeName + ": \"" + std::string(key) + "\" holds \"" + text +
                             "\", which is not a saved date-time; read as now");
    }
    // No time stored (or none readable): the timer counts from now. Only the value 0 decodes to a
    // zero time of unspecified kind; any other value is a real time, even one at tick 0.
    const bool stored = value && (value->Ticks() != 0 || value->Kind() != engine::DateTimeKind::Unspecified);
    field = stored ? *value : now;
}

void StoragePass::WriteInt(KeyStorage storage, std::string_view key, int32_t value) {
    if (storage == KeyStorage::Secure) {
        secure.SetInt(key, value);
    } else {
        plain.SetInt(key, value);
    }
}

void StoragePass::WriteBool(KeyStorage storage, std::string_view key, bool value) {
    if (storage == KeyStorage::Secure) {
        secure.SetBool(key, value);
    } else {
        plain.SetInt(key, value ? 1 : 0);
    }
}

void StoragePass::WriteFloat(KeyStorage storage, std::string_view key, float value) {
    if (storage == KeyStorage::Secure) {
        secure.SetFloat(key, value);
    } else {
        plain.SetFloat(key, value);
    }
}

void StoragePass::WriteTime(std::string_view key, const engine::DateTime& value) {
    plain.SetString(key, EncodeDateTime(value));
}

bool StoragePass::Has(KeyStorage storage, std::string_view key) {
    return storage == KeyStorage::Secure ? secure.HasKey(key) : plain.HasKey(key);
}

// The defaults go unused here: a field is written even when it equals its default.
void SavePass::Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t) { WriteInt(storage, key, field); }
void SavePass::Bool(KeyStorage storage, std::string_view key, bool& field, bool) { WriteBool(storage, key, field); }
void SavePass::Float(KeyStorage storage, std::string_view key, float& field, float) {
    WriteFloat(storage, key, field);
}
void SavePass::Time(std::string_view key, engine::DateTime& field) { WriteTime(key, field); }

DefaultsPass::DefaultsPass(engine::IPreferenceStorage& plainStorage, engine::ISecurePreferenceStorage& secureStorage,
                           bool forceAll, engine::DateTime nowValue)
    : StoragePass(plainStorage, secureStorage), force(forceAll), now(nowValue) {}

// Looks only in the key's own storage; the same name in the other one does not count. When forced,
// no lookup is made.
bool DefaultsPass::Wanted(KeyStorage storage, std::string_view key) { return force || !Has(storage, key); }

void DefaultsPass::Int(KeyStorage storage, std::string_view key, int32_t&, int32_t fallback) {
    if (Wanted(storage, key)) WriteInt(storage, key, fallback);
}
void DefaultsPass::Bool(KeyStorage storage, std::string_view key, bool&, bool fallback) {
    if (Wanted(storage, key)) WriteBool(storage, key, fallback);
}
void DefaultsPass::Float(KeyStorage storage, std::string_view key, float&, float fallback) {
    if (Wanted(storage, key)) WriteFloat(storage, key, fallback);
}
// Writes the current time rather than "0", so later loads count from this fixed moment and not
// from the time of each load.
void DefaultsPass::Time(std::string_view key, engine::DateTime&) {
    if (Wanted(KeyStorage::Plain, key)) WriteTime(key, now);
}

// The name is copied because `key` may view a SaveKey buffer that the next key overwrites.
void KeyNamesPass::Int(KeyStorage storage, std::string_view key, int32_t&, int32_t) {
    keys.push_back({storage, std::string(key)});
}
void KeyNamesPass::Bool(KeyStorage storage, std::string_view key, bool&, bool) {
    keys.push_back({storage, std::string(key)});
}
void KeyNamesPass::Float(KeyStorage storage, std::string_view key, float&, float) {
    keys.push_back({storage, std::string(key)});
}
// Time has no storage parameter; Plain is noted to match where WriteTime and LoadPass::Time go.
void KeyNamesPass::Time(std::string_view key, engine::DateTime&) {
    keys.push_back({KeyStorage::Plain, std::string(key)});
}

// "12_x" gives 12 and leaves "_x"; "007" and "-3" give nothing. Refusing leading zeros keeps one
// spelling per number, so two different keys cannot name the same entry.
std::optional<int32_t> TakeIndex(std::string_view& text) {
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') digits++;
    // "0" alone, or digits that do not start with 0.
    if (digits == 0 || (digits > 1 && text[0] == '0')) return std::nullopt;
    int32_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, index);
    if (error != std::errc()) return std::nullopt;  // beyond 32 bits
    text.remove_prefix(digits);
    return index;
}

// With prefix "a", inner "b" and ending "c", the key "a12b3c" gives 12: the part number 3 must be
// there but is dropped. `key` is a by-value view, so trimming it does not affect the caller.
std::optional<int32_t> EntryKeys::EntryOf(std::string_view key) const {
    if (!key.starts_with(prefix)) return std::nullopt;
    key.remove_prefix(prefix.size());
    const std::optional<int32_t> entry = TakeIndex(key);
    if (!entry) return std::nullopt;
    if (!inner.empty()) {
        if (!key.starts_with(inner)) return std::nullopt;
        key.remove_prefix(inner.size());
        if (!TakeIndex(key)) return std::nullopt;
    }
    // The whole rest must equal an ending, so a longer key that merely starts with one is refused.
    for (const std::string& ending : endings) {
        if (key == ending) return entry;
    }
    return std::nullopt;
}

ListSize ReadListSize(engine::IPreferenceStorage& plain, std::string_view key, int32_t maxSize,
                      std::string_view storeName) {
    // A 0 here is ambiguous: the key may be missing, hold 0, or hold another type. The second read
    // with -1 settles it, since a real 0 stays 0 while a wrong type returns the new default.
    const int32_t stored = plain.GetInt(key, 0);
    // A value of another type reads as either default (and the storage has said so).
    if (stored == 0 && plain.HasKey(key) && plain.GetInt(key, -1) == -1) return {0, true};
    if (stored >= 0 && stored <= maxSize) return {stored, false};
    // With a `maxSize` of 100, a stored -5 is used as 0 and 250 as 100.
    const int32_t used = stored < 0 ? 0 : maxSize;
    engine::Log::Warning("DATA : " + std::string(storeName) + ": \"" + std::string(key) + "\" holds the list size " +
                         std::to_string(stored) + "; read as " + std::to_string(used));
    return {used, true};
}

}  // namespace game

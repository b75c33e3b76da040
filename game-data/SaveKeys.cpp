#include "game-data/SaveKeys.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/PreferenceStorage.h"

namespace game {

SaveKey& SaveKey::Begin(std::string_view prefix) {
    text.assign(prefix);
    mark = text.size();
    return *this;
}

SaveKey& SaveKey::Append(std::string_view piece) {
    text.append(piece);
    return *this;
}

SaveKey& SaveKey::Append(int32_t index) {
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, index);
    (void)error;  // sixteen characters always hold a 32-bit integer
    text.append(digits, end);
    return *this;
}

SaveKey& SaveKey::Mark() {
    mark = text.size();
    return *this;
}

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
    if (error != std::errc() || end != last) return std::nullopt;
    if (binary == 0) return engine::DateTime();
    return engine::DateTime::TryFromBinary(binary);
}

LoadPass::LoadPass(engine::IPreferenceStorage& plainStorage, engine::ISecurePreferenceStorage& secureStorage,
                   engine::DateTime nowValue, std::string name)
    : KeyPass(plainStorage, secureStorage), now(nowValue), storeName(std::move(name)) {}

void LoadPass::Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t fallback) {
    field = storage == KeyStorage::Secure ? secure.GetInt(key, fallback) : plain.GetInt(key, fallback);
}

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

void KeyPass::WriteInt(KeyStorage storage, std::string_view key, int32_t value) {
    if (storage == KeyStorage::Secure) {
        secure.SetInt(key, value);
    } else {
        plain.SetInt(key, value);
    }
}

void KeyPass::WriteBool(KeyStorage storage, std::string_view key, bool value) {
    if (storage == KeyStorage::Secure) {
        secure.SetBool(key, value);
    } else {
        plain.SetInt(key, value ? 1 : 0);
    }
}

void KeyPass::WriteFloat(KeyStorage storage, std::string_view key, float value) {
    if (storage == KeyStorage::Secure) {
        secure.SetFloat(key, value);
    } else {
        plain.SetFloat(key, value);
    }
}

void KeyPass::WriteTime(std::string_view key, const engine::DateTime& value) {
    plain.SetString(key, EncodeDateTime(value));
}

bool KeyPass::Has(KeyStorage storage, std::string_view key) {
    return storage == KeyStorage::Secure ? secure.HasKey(key) : plain.HasKey(key);
}

void SavePass::Int(KeyStorage storage, std::string_view key, int32_t& field, int32_t) { WriteInt(storage, key, field); }
void SavePass::Bool(KeyStorage storage, std::string_view key, bool& field, bool) { WriteBool(storage, key, field); }
void SavePass::Float(KeyStorage storage, std::string_view key, float& field, float) {
    WriteFloat(storage, key, field);
}
void SavePass::Time(std::string_view key, engine::DateTime& field) { WriteTime(key, field); }

DefaultsPass::DefaultsPass(engine::IPreferenceStorage& plainStorage, engine::ISecurePreferenceStorage& secureStorage,
                           bool forceAll, engine::DateTime nowValue)
    : KeyPass(plainStorage, secureStorage), force(forceAll), now(nowValue) {}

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
void DefaultsPass::Time(std::string_view key, engine::DateTime&) {
    if (Wanted(KeyStorage::Plain, key)) WriteTime(key, now);
}

void EachKeyPass::Int(KeyStorage storage, std::string_view key, int32_t&, int32_t) { OnKey(storage, key); }
void EachKeyPass::Bool(KeyStorage storage, std::string_view key, bool&, bool) { OnKey(storage, key); }
void EachKeyPass::Float(KeyStorage storage, std::string_view key, float&, float) { OnKey(storage, key); }
void EachKeyPass::Time(std::string_view key, engine::DateTime&) { OnKey(KeyStorage::Plain, key); }

void DeletePass::OnKey(KeyStorage storage, std::string_view key) {
    if (storage == KeyStorage::Plain) plain.DeleteKey(key);
}

void PresencePass::OnKey(KeyStorage storage, std::string_view key) { found = found || Has(storage, key); }

int32_t ReadListSize(engine::IPreferenceStorage& plain, std::string_view key, int32_t maxSize,
                     std::string_view storeName, bool report) {
    const int32_t stored = plain.GetInt(key, 0);
    if (stored >= 0 && stored <= maxSize) return stored;
    const int32_t used = stored < 0 ? 0 : maxSize;
    if (report)
        engine::Log::Warning("DATA : " + std::string(storeName) + ": \"" + std::string(key) + "\" holds the list size " +
                         std::to_string(stored) + "; read as " + std::to_string(used));
    return used;
}

}  // namespace game

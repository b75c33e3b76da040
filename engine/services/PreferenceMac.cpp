/*
 * Computes and checks a keyed BLAKE2b tag over one preference entry. Setting a key absorbs it once
 * into a stored hash state; each tag then serializes scope, key, type and value into a byte
 * message and finishes a copy of that state. Verification recomputes the tag and compares. The
 * byte layout is part of the save format: changing it makes existing tags fail. Const calls share
 * one message buffer, so they must not run concurrently on the same object.
 */
#include "engine/services/PreferenceMac.h"

#include <sodium.h>

#include <bit>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

static_assert(PreferenceMac::KeySize >= crypto_generichash_KEYBYTES_MIN &&
              PreferenceMac::KeySize <= crypto_generichash_KEYBYTES_MAX);
static_assert(PreferenceMac::TagSize >= crypto_generichash_BYTES_MIN &&
              PreferenceMac::TagSize <= crypto_generichash_BYTES_MAX);

namespace {

void EnsureSodium() {
    static const bool ready = [] {
        // sodium_init returns 1 when the library was already initialized, so only a negative
        // result is a failure.
        if (sodium_init() >= 0) return true;
        Log::Error("Preferences: the crypto library could not start; tamper-resistant values may not verify");
        return false;
    }();
    (void)ready;
}

void AppendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Length-prefixed, so that no two different (key, type, value) triples give the same message.
void AppendField(std::string& out, std::string_view bytes) {
    // The length goes first, low byte first: "ab" becomes 02 00 00 00 61 62.
    AppendLittleEndian(out, bytes.size(), 4);
    out.append(bytes);
}

void BuildMessage(std::string& message, PreferenceMac::Scope scope, std::string_view entryKey,
                  const PreferenceValue& value) {
    // The game's entries keep the prefix they were first saved with, so existing saves still verify.
    message.assign(scope == PreferenceMac::Scope::Secure ? "pref1" : "engine1");
    AppendField(message, entryKey);
    AppendField(message, PreferenceTypeName(TypeOf(value)));
    switch (TypeOf(value)) {
        case PreferenceType::Int:
            AppendLittleEndian(message, 8, 4);
            // Sign-extended to 64 bits before the cast, so -2 is written as FE followed by seven
            // FF bytes.
            AppendLittleEndian(message,
                               static_cast<std::uint64_t>(std::int64_t{std::get<std::int32_t>(value)}), 8);
            break;
        case PreferenceType::Bool:
            AppendLittleEndian(message, 1, 4);
            message.push_back(std::get<bool>(value) ? '\1' : '\0');
            break;
        case PreferenceType::Float:
            AppendLittleEndian(message, 4, 4);
            // The raw bits are hashed, so 0.0f and -0.0f get different tags although they compare
            // equal.
            AppendLittleEndian(message, std::bit_cast<std::uint32_t>(std::get<float>(value)), 4);
            break;
        case PreferenceType::String:
            AppendField(message, std::get<std::string>(value));
            break;
    }
}

}  // namespace

struct PreferenceMac::KeyedState {
    crypto_generichash_state state;
};

PreferenceMac::PreferenceMac() : keyed(std::make_unique<KeyedState>()) {
    Key fresh = RandomKey();
    SetKey(fresh);
    sodium_memzero(fresh.data(), fresh.size());
}

PreferenceMac::PreferenceMac(const Key& key) : keyed(std::make_unique<KeyedState>()) {
    SetKey(key);
}

PreferenceMac::~PreferenceMac() {
    // The keyed state still holds key material, so it is wiped before the memory is released.
    sodium_memzero(keyed.get(), sizeof(KeyedState));
}

void PreferenceMac::SetKey(const Key& key) {
    EnsureSodium();
    crypto_generichash_init(&keyed->state, key.data(), key.size(), TagSize);
}

PreferenceMac::Key PreferenceMac::RandomKey() {
    EnsureSodium();
    Key fresh;
    randombytes_buf(fresh.data(), fresh.size());
    return fresh;
}

PreferenceMac::Tag PreferenceMac::Compute(std::string_view entryKey, const PreferenceValue& value,
                                          Scope scope) const {
    BuildMessage(message, scope, entryKey, value);
    // Finalizing uses up a state, so the work is done on a copy and the keyed one stays reusable.
    crypto_generichash_state state = keyed->state;
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(message.data()), message.size());
    Tag tag;
    crypto_generichash_final(&state, tag.data(), tag.size());
    sodium_memzero(&state, sizeof state);
    return tag;
}

bool PreferenceMac::Verify(std::string_view entryKey, const PreferenceValue& value,
                           std::span<const unsigned char> tag, Scope scope) const {
    // The comparison below reads TagSize bytes from both sides, so a shorter tag must be rejected
    // first.
    if (tag.size() != TagSize) return false;
    const Tag expected = Compute(entryKey, value, scope);
    // Compares in constant time, so timing does not reveal how many leading bytes matched.
    return sodium_memcmp(expected.data(), tag.data(), TagSize) == 0;
}

}  // namespace engine

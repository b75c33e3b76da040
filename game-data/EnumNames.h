#pragma once

// Run-time names and counts of the game's enumerations. Every enumeration of the game data is
// written once, as a list of names (an X-list macro); the enumeration, its name table and its
// engine::EnumTraits (so content files can name values) all come from that one list. Values
// are numbered from 0 in list order with no gaps, which the lookups below rely on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"

#define GAME_ENUM_ENUMERATOR(n) n,
#define GAME_ENUM_NAME(n) #n,
#define GAME_ENUM_PLUS_ONE(n) \
    +1  // NOLINT(bugprone-macro-parentheses): a count is 0 followed by one +1 per value

// Declares a game enumeration from its X-list, with its count checked against the list.
#define GAME_ENUM(E, LIST, N)                              \
    enum class E : int32_t { LIST(GAME_ENUM_ENUMERATOR) }; \
    inline constexpr int k##E##Count = N;                  \
    static_assert(k##E##Count == 0 LIST(GAME_ENUM_PLUS_ONE), #E " must have " #N " values");

// Declares the traits of a game enumeration (inside namespace engine).
#define GAME_ENUM_TRAITS(E)                              \
    template <>                                          \
    struct EnumTraits<game::E> {                         \
        static constexpr std::string_view typeName = #E; \
        static std::span<const EnumEntry> Entries();     \
    };

// Defines the name table of a game enumeration (in one .cpp file, at global scope). The
// table is constant-initialised, so it can be read during static initialisation too.
#define GAME_ENUM_DEFINE_ENTRIES(E, LIST)                                       \
    namespace game::enum_entries {                                              \
    inline constexpr std::string_view k##E##Names[] = {LIST(GAME_ENUM_NAME)};   \
    inline constexpr auto k##E = detail::Numbered(k##E##Names);                 \
    }                                                                           \
    std::span<const engine::EnumEntry> engine::EnumTraits<game::E>::Entries() { \
        return game::enum_entries::k##E;                                        \
    }

// The same for an enumeration nested in a class (Owner::Kind), written by name as `Name`.
#define GAME_NESTED_ENUM_TRAITS(E, Name)                   \
    template <>                                            \
    struct EnumTraits<game::E> {                           \
        static constexpr std::string_view typeName = #Name; \
        static std::span<const EnumEntry> Entries();       \
    };
#define GAME_NESTED_ENUM_DEFINE_ENTRIES(E, Name, LIST)                          \
    namespace game::enum_entries {                                              \
    inline constexpr std::string_view k##Name##Names[] = {LIST(GAME_ENUM_NAME)}; \
    inline constexpr auto k##Name = detail::Numbered(k##Name##Names);           \
    }                                                                           \
    std::span<const engine::EnumEntry> engine::EnumTraits<game::E>::Entries() { \
        return game::enum_entries::k##Name;                                     \
    }

namespace game {

namespace detail {
template <size_t N>
constexpr std::array<engine::EnumEntry, N> Numbered(const std::string_view (&names)[N]) {
    std::array<engine::EnumEntry, N> out{};
    for (size_t i = 0; i < N; i++) out[i] = engine::EnumEntry{names[i], static_cast<int>(i)};
    return out;
}
}  // namespace detail

// The name of entry `value` of a table numbered from 0, or nothing.
inline std::optional<std::string_view> EntryName(std::span<const engine::EnumEntry> entries, int value) {
    if (value < 0 || static_cast<size_t>(value) >= entries.size()) return std::nullopt;
    return entries[static_cast<size_t>(value)].name;
}

// The value named `name` in a table, or nothing. Names are compared exactly.
inline std::optional<int> EntryValue(std::span<const engine::EnumEntry> entries, std::string_view name) {
    for (const engine::EnumEntry& e : entries)
        if (e.name == name) return e.value;
    return std::nullopt;
}

template <engine::NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return engine::EnumTraits<E>::typeName;
}

// Number of values of the enumeration.
template <engine::NamedEnum E>
int EnumCount() {
    return static_cast<int>(engine::EnumTraits<E>::Entries().size());
}

// The name of a value, or nothing for a number that is not a value of the enumeration.
template <engine::NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
    return EntryName(engine::EnumTraits<E>::Entries(), static_cast<int>(value));
}

// The name of a value, or the number in decimal when it is not a value of the enumeration.
template <engine::NamedEnum E>
std::string EnumNameOrNumber(E value) {
    if (auto n = EnumName(value)) return std::string(*n);
    return std::to_string(static_cast<int>(value));
}

// The value of a name, or nothing when the enumeration has no value of that name.
template <engine::NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    if (auto v = EntryValue(engine::EnumTraits<E>::Entries(), name)) return static_cast<E>(*v);
    return std::nullopt;
}

// Whether an integer is one of the enumeration's values.
template <engine::NamedEnum E>
bool IsEnumValue(int value) {
    return value >= 0 && value < EnumCount<E>();
}

}  // namespace game

#include "game-data/ContentForms.h"

#include <charconv>
#include <string>

#include "engine/content/JsonReader.h"

namespace game {

namespace {

using nlohmann::json;

// The engine's JSON reader when `v` reads a content file, else null (writers, other readers
// and the reference pass of object files see the canonical forms only).
engine::JsonReader* ContentReader(engine::FieldVisitor& v) {
    auto* r = dynamic_cast<engine::JsonReader*>(&v);
    return r != nullptr && r->Assigns() ? r : nullptr;
}

// Reads one identity written as text; reports at `key` of the reader's current object or
// list when the text names nothing of this kind.
void ReadIdentityText(engine::JsonReader& r, std::string_view key, const std::string& text,
                      IdentityRecord& field, IdentityForm form) {
    IdentityRecord parsed;
    std::string error;
    if (ParseIdentityName(text, form.kind, form.foodOnly, parsed, error)) {
        field.typeId = parsed.typeId;
        field.subtypeId = parsed.subtypeId;
        field.subtype2Id = parsed.subtype2Id;
        field.prefabId = parsed.prefabId;
    } else {
        r.Error(key, error);
    }
}

template <class T>
void VisitIdentityList(engine::FieldVisitor& v, std::string_view name, std::vector<T>& list,
                       IdentityForm form) {
    engine::JsonReader* r = ContentReader(v);
    const json* j = r != nullptr && !name.empty() ? r->Find(name) : nullptr;
    if (j == nullptr || !j->is_array()) {
        // Absent, or not a list (the default visit reports that), or not read from content.
        engine::Visit(v, name, list);
        return;
    }
    size_t size = list.size();
    if (!v.BeginList(name, size)) return;
    list.resize(size);
    for (size_t i = 0; i < size; i++) {
        if ((*j)[i].is_string()) {
            std::string text;
            v.Value({}, text);  // takes the element from the reader
            ReadIdentityText(*r, std::to_string(i), text, list[i], form);
        } else {
            engine::Visit(v, {}, static_cast<IdentityRecord&>(list[i]));
        }
    }
    v.EndList();
}

// Template tables are short; a larger position is a typing mistake, not a table to allocate.
constexpr int kMaxTablePosition = 4095;

constexpr IdentityForm kAnimal{IdentityKind::Animal, false};
constexpr IdentityForm kSpirit{IdentityKind::Spirit, false};
constexpr IdentityForm kItem{IdentityKind::Item, false};
constexpr IdentityForm kFood{IdentityKind::Item, true};

// The position a template table key names: a value name of the family, or a decimal number.
std::optional<int> TablePosition(std::string_view key, std::span<const engine::EnumEntry> names) {
    if (auto v = EntryValue(names, key)) return v;
    int n = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, n);
    if (ec == std::errc() && ptr == end && n >= 0 && !key.empty() && (key.size() == 1 || key[0] != '0'))
        return n;
    return std::nullopt;
}

}  // namespace

void VisitIdentity(engine::FieldVisitor& v, std::string_view name, IdentityRecord& field, IdentityForm form) {
    if (engine::JsonReader* r = ContentReader(v); r != nullptr && !name.empty()) {
        const json* j = r->Find(name);
        if (j == nullptr) return;
        if (j->is_string()) {
            ReadIdentityText(*r, name, j->get<std::string>(), field, form);
            return;
        }
    }
    engine::Visit(v, name, field);
}

void Visit(engine::FieldVisitor& v, std::string_view name, AnimalData& field) {
    VisitIdentity(v, name, field, kAnimal);
}
void Visit(engine::FieldVisitor& v, std::string_view name, SpiritData& field) {
    VisitIdentity(v, name, field, kSpirit);
}
void Visit(engine::FieldVisitor& v, std::string_view name, ItemData& field) {
    VisitIdentity(v, name, field, kItem);
}
void Visit(engine::FieldVisitor& v, std::string_view name, FoodData& field) {
    VisitIdentity(v, name, field, kFood);
}

void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<AnimalData>& field) {
    VisitIdentityList(v, name, field, kAnimal);
}
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<SpiritData>& field) {
    VisitIdentityList(v, name, field, kSpirit);
}
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<ItemData>& field) {
    VisitIdentityList(v, name, field, kItem);
}
void Visit(engine::FieldVisitor& v, std::string_view name, std::vector<FoodData>& field) {
    VisitIdentityList(v, name, field, kFood);
}

void VisitTemplateTable(engine::FieldVisitor& v, std::string_view name, std::vector<TemplateRef>& table,
                        std::span<const engine::EnumEntry> names) {
    engine::JsonReader* r = ContentReader(v);
    const json* j = r != nullptr && !name.empty() ? r->Find(name) : nullptr;
    if (j == nullptr || !j->is_object()) {
        engine::Visit(v, name, table);  // the list form, by position
        return;
    }
    if (!v.BeginRecord(name)) return;
    std::vector<TemplateRef> keyed;
    std::vector<bool> given;
    for (auto it = j->begin(); it != j->end(); ++it) {
        const std::string& key = it.key();
        const std::optional<int> position = TablePosition(key, names);
        if (!position || *position > kMaxTablePosition) {
            r->Allow(key);
            r->Error(key, names.empty() ? "expected a position up to " + std::to_string(kMaxTablePosition)
                                        : "expected a value name or a position up to " +
                                              std::to_string(kMaxTablePosition));
            continue;
        }
        const auto p = static_cast<size_t>(*position);
        if (p >= keyed.size()) {
            keyed.resize(p + 1);
            given.resize(p + 1);
        }
        if (given[p]) {
            r->Allow(key);
            r->Error(key, "position " + std::to_string(p) + " is given twice");
            continue;
        }
        given[p] = true;
        Visit(v, key, keyed[p]);
    }
    v.EndRecord();
    table = std::move(keyed);
}

}  // namespace game

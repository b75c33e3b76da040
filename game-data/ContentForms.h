#pragma once

// The author-friendly forms that game content files may use besides the canonical record
// forms of the field visit:
//   - an identity record as "<Enumeration>:<Name>" ("FoodPrefab:Apple") instead of its ids;
//   - a template table (position = prefabId) as an object keyed by the family's value names
//     or by decimal positions ({"Apple": "Food_Apple", "7": "Food_Apple"}) instead of a list.
// Reading visitors other than the engine's JSON reader, and every writing visitor, see the
// canonical forms only.

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game-data/ConfigRecords.h"
#include "game-data/IdentityRecords.h"

namespace game {

// Which identity names a field accepts.
struct IdentityForm {
    IdentityKind kind;
    bool foodOnly;  // only names of the food family
};

void VisitIdentity(engine::FieldVisitor& v, std::string_view name, IdentityRecord& field, IdentityForm form);

// A list of object templates indexed by prefabId; `names` are the family's value names (empty
// for a table whose positions have no names: those take decimal keys only).
void VisitTemplateTable(engine::FieldVisitor& v, std::string_view name, std::vector<TemplateRef>& table,
                        std::span<const engine::EnumEntry> names);

}  // namespace game

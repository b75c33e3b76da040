#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentRead.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

class SceneObject;

// A field visitor that writes the fields it sees as JSON, in the form the reader takes back:
// enums by name, vectors and colours as arrays, assets by name. References are named by a
// function of the target; by default template roots as {"template": "Name"}, null as null,
// anything else as {"object": "<name>", "id": <instance id>} (for reading by people).
class JsonWriter final : public FieldVisitor {
public:
    using ReferenceNamer = std::function<nlohmann::json(Object* target)>;

    explicit JsonWriter(nlohmann::json& out, ReferenceNamer namer = {});

    bool Assigns() const override { return false; }
    void Value(std::string_view name, bool& v) override;
    void Value(std::string_view name, int& v) override;
    void Value(std::string_view name, int64_t& v) override;
    void Value(std::string_view name, float& v) override;
    void Value(std::string_view name, double& v) override;
    void Value(std::string_view name, std::string& v) override;
    void Value(std::string_view name, Vector2& v) override;
    void Value(std::string_view name, Vector3& v) override;
    void Value(std::string_view name, Color& v) override;
    void Value(std::string_view name, Rect& v) override;
    void Enum(std::string_view name, int& v, std::string_view typeName,
              std::span<const EnumEntry> entries) override;
    void Asset(std::string_view name, AssetName& v, AssetKind kind) override;
    void Reference(std::string_view name, RefSlot& slot) override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;
    bool BeginList(std::string_view name, size_t& size) override;
    void EndList() override;

    static nlohmann::json DefaultName(Object* target);

private:
    nlohmann::json& Slot(std::string_view name);
    std::vector<nlohmann::json*> stack;
    ReferenceNamer namer;
};

nlohmann::json WriteRecordWith(const RecordVisit& visit, const JsonWriter::ReferenceNamer& namer = {});

template <VisitableRecord T>
nlohmann::json WriteRecord(T& record) {
    return WriteRecordWith([&record](FieldVisitor& v) { record.VisitFields(v); });
}

// An object tree in the object-file form, with references inside the tree as paths from its
// root; loading the result builds an equal tree.
nlohmann::json DumpObject(SceneObject& root);

}  // namespace engine

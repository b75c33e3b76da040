#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentRead.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// A field visitor that reads a JSON object strictly. Every problem is reported with the file
// and the JSON pointer of the value; keys that the visit never asked for are reported as
// unknown fields when their object is closed (EndRecord, Finish).
//
// Modes: Full reads values and resolves references; Values reads values and only checks the
// form of references (object files resolve them in a second pass, once every object exists);
// References leaves values alone and resolves references only (the second pass).
class JsonReader final : public FieldVisitor {
public:
    enum class Mode { Full, Values, References };

    JsonReader(const nlohmann::json& root, std::string file, std::string pointer, Mode mode,
               ReferenceResolver* resolver);

    bool Assigns() const override { return mode != Mode::References; }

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
    void Problem(std::string_view name, std::string_view message) override;
    bool ResolvesReferences() const override { return mode != Mode::Values; }

    // Direct access to the keys of the top object, for callers that read some keys themselves.
    // Find marks the key as used and returns its value (null when absent).
    const nlohmann::json* Find(std::string_view key);
    void Allow(std::string_view key) { Find(key); }
    // Reports a problem at a key of the current object, or at the current object itself.
    void Error(std::string_view key, std::string_view message);
    void ErrorHere(std::string_view message);
    std::string PointerOf(std::string_view key) const;

    // Closes the top object, reporting its unknown fields. Call once after the visit.
    void Finish();
    bool Ok() const { return errors == 0; }
    int ErrorCount() const { return errors; }
    const std::string& File() const { return file; }

private:
    struct Frame {
        const nlohmann::json* node = nullptr;  // an object or an array
        std::string pointer;
        std::vector<std::string> used;  // keys asked for (objects)
        size_t next = 0;                // next element (arrays)
    };
    // The value for the next field of the current frame; sets `pointer`.
    const nlohmann::json* Next(std::string_view name, std::string& pointer);
    void Report(const std::string& pointer, std::string_view message);
    void ReportUnknown(const Frame& f);
    bool ReadingValues() const { return mode != Mode::References; }
    template <class F>
    void ReadValue(std::string_view name, F&& convert);

    std::string file;
    Mode mode;
    ReferenceResolver* resolver;
    std::vector<Frame> stack;
    int errors = 0;
    bool finished = false;
};

// RFC 6901 pointer segment: "~" and "/" escaped.
std::string JsonPointerSegment(std::string_view key);

}  // namespace engine

namespace engine {

// The forms a reference takes in content: null, {"ref": "path/in/file"}, {"template": "Name"}.
struct ReferenceValue {
    enum class Kind { Null, Path, Template };
    Kind kind = Kind::Null;
    std::string text;
};
// False when the value has none of the forms.
bool ParseReference(const nlohmann::json& value, ReferenceValue& out);

}  // namespace engine

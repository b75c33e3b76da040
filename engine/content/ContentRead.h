#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldVisitor.h"

namespace engine {

class SceneObject;

// The field visit of one record, type-erased (usually [&](FieldVisitor& v) { r.VisitFields(v); }).
using RecordVisit = std::function<void(FieldVisitor&)>;

// Problems in content files. Each is logged as an error, "<file>: <JSON pointer>: <message>"
// (or "<file>: <message>" for the file as a whole), and counted so that tools can tell
// whether a run was clean.
class ContentErrors {
public:
    static void Report(std::string_view file, std::string_view pointer, std::string_view message);
    // Problems reported since the process started.
    static int Count();
};

// Turns a JSON reference value ({"ref": "A/B"}, {"template": "Name"} or null) into the target of a
// reference field. Returns an error message, empty on success.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual std::string Resolve(const nlohmann::json& value, RefSlot& slot) = 0;
};

struct ReadOptions {
    // Where the record sits in its file, as a JSON pointer ("" for the whole file).
    std::string pointer;
    // Keys of the record's object that the caller handles itself (so they are not unknown).
    std::vector<std::string> extraKeys;
    // How references resolve; null accepts named templates and null only.
    ReferenceResolver* references = nullptr;
};

// Reads a JSON object into a record through its field visit, strictly: an unknown field, a
// wrong type, an unknown enum name or an unresolvable reference is reported with the file and
// the JSON path. Fields absent from the JSON keep their values. False if anything was reported.
bool ReadRecordWith(const nlohmann::json& json, const RecordVisit& visit, std::string_view file,
                    const ReadOptions& options = {});

template <VisitableRecord T>
bool ReadRecord(const nlohmann::json& json, T& out, std::string_view file, const ReadOptions& options = {}) {
    return ReadRecordWith(
        json, [&out](FieldVisitor& v) { out.VisitFields(v); }, file, options);
}

// How deep JSON may nest in a content file.
inline constexpr int kMaxJsonDepth = 1000;

// Parses JSON text with comments allowed. False, with a report naming the file, line and
// column, when it is malformed, or naming the file when it nests deeper than kMaxJsonDepth.
bool ParseJson(std::string_view text, std::string_view file, nlohmann::json& out);
// Reads and parses a file. A missing file is reported only when `reportMissing` is set.
bool ReadJsonFile(const std::string& path, nlohmann::json& out, bool reportMissing = true);

// Sets a reference field to an object or, for a component-typed field, to the first component on
// it that fits. Returns an error message naming `what` when nothing fits.
std::string BindReference(SceneObject* target, RefSlot& slot, std::string_view what);
// A readable name for the type a reference field expects.
std::string ReferenceTypeName(const RefSlot& slot);

}  // namespace engine

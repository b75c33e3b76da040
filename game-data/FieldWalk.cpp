/*
 * Builds a JSON pointer for each field as a record tree is visited, with one frame on a stack for
 * each open record or list. Each begin call pushes a frame and its matching end call pops it, so
 * the two must balance. Callbacks receive the finished pointer.
 */
#include "game-data/FieldWalk.h"

#include "engine/content/JsonReader.h"

namespace game {

std::string FieldWalk::Place(std::string_view n) {
    Frame& f = frames.back();
    return f.pointer + "/" + (f.list ? std::to_string(f.next++) : engine::JsonPointerSegment(n));
}

std::string FieldWalk::Field(std::string_view n) {
    frames.back().onlyRange = false;
    return Place(n);
}

void FieldWalk::Value(std::string_view n, int& v) {
    Frame& f = frames.back();
    // In a list an int named "x" is an element like any other, so only records collect a range.
    if (!f.list && (n == "x" || n == "y")) {
        (n == "x" ? f.x : f.y) = v;
        f.fields++;
        Place(n);
        return;
    }
    Field(n);
}

void FieldWalk::Value(std::string_view n, std::string& v) {
    // The pointer is built before the callback is tested, so a list position advances even when
    // nobody listens.
    const std::string pointer = Field(n);
    if (onString) onString(pointer, v);
}

void FieldWalk::Asset(std::string_view n, engine::AssetName& v, engine::AssetKind kind) {
    const std::string pointer = Field(n);
    if (onAsset && !v.name.empty()) onAsset(pointer, v.name, kind);
}

void FieldWalk::Reference(std::string_view n, engine::RefSlot& slot) {
    const std::string pointer = Field(n);
    if (engine::Object* target = slot.Get(); onReference && target) onReference(pointer, *target);
}

bool FieldWalk::BeginRecord(std::string_view n) {
    frames.push_back({Field(n), false});
    return true;
}

void FieldWalk::EndRecord() {
    const Frame f = frames.back();
    frames.pop_back();
    if (f.onlyRange && f.fields == 2 && onRange) onRange(f.pointer, f.x, f.y);
}

bool FieldWalk::BeginList(std::string_view n, size_t&) {
    frames.push_back({Field(n), true});
    return true;
}

void FieldWalk::EndList() {
    frames.pop_back();
}

}  // namespace game

#pragma once

// A walk over a record's fields that changes nothing and keeps the JSON pointer of each field as
// a content file writes it in the canonical form ("/reward/value", "/prefab/food/3"), for the
// content checks: the asset names, texts and objects it meets, and the integer ranges (records of an int x and
// an int y, as Vector2Int is written).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace game {

class FieldWalk final : public engine::FieldVisitor {
public:
    // A named asset (empty names are skipped).
    std::function<void(const std::string& pointer, const std::string& name, engine::AssetKind kind)> onAsset;
    // A record of exactly an int "x" and an int "y".
    std::function<void(const std::string& pointer, int x, int y)> onRange;
    // A reference that is set (empty ones are skipped).
    std::function<void(const std::string& pointer, engine::Object& target)> onReference;
    // A text field (an operation's name, say), empty ones included.
    std::function<void(const std::string& pointer, const std::string& value)> onString;

    bool Assigns() const override { return false; }
    void Value(std::string_view n, bool&) override { Field(n); }
    void Value(std::string_view n, int& v) override;
    void Value(std::string_view n, int64_t&) override { Field(n); }
    void Value(std::string_view n, float&) override { Field(n); }
    void Value(std::string_view n, double&) override { Field(n); }
    void Value(std::string_view n, std::string& v) override;
    void Value(std::string_view n, engine::Vector2&) override { Field(n); }
    void Value(std::string_view n, engine::Vector3&) override { Field(n); }
    void Value(std::string_view n, engine::Color&) override { Field(n); }
    void Value(std::string_view n, engine::Rect&) override { Field(n); }
    void Enum(std::string_view n, int&, std::string_view, std::span<const engine::EnumEntry>) override {
        Field(n);
    }
    void Reference(std::string_view n, engine::RefSlot& slot) override;
    void Asset(std::string_view n, engine::AssetName& v, engine::AssetKind kind) override;
    bool BeginRecord(std::string_view n) override;
    void EndRecord() override;
    bool BeginList(std::string_view n, size_t&) override;
    void EndList() override;

private:
    struct Frame {
        std::string pointer;
        bool list = false;
        size_t next = 0;
        // A record that so far holds an int x and an int y and nothing else.
        int fields = 0;
        bool onlyRange = true;
        int x = 0, y = 0;
    };
    // The pointer of the next field: by name in a record, by position in a list. Any field
    // but an int x or y makes the record no range.
    std::string Field(std::string_view n);
    std::string Place(std::string_view n);
    std::vector<Frame> frames{{}};
};

}  // namespace game

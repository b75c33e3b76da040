#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/render/Renderer.h"

namespace engine {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits text with colour markup into runs: "<#RRGGBB>" (or "<#RRGGBBAA>") starts a colour,
// "</color>" returns to the one before; tags nest. Text outside tags has `base`; a six-digit tag
// keeps the base alpha; a "</color>" with nothing open is dropped. Anything that is not a
// well-formed tag is ordinary text. Neighbouring
// runs of the same colour are merged; empty runs are dropped.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base);

// A line of text drawn at the object, with inline colour markup.
class TextMesh : public Renderer {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetCharacterSize() const { return characterSize; }
    void SetCharacterSize(float s) { characterSize = s; }

    // The text as shown: markup applied, tags removed.
    std::vector<TextRun> Runs() const { return ParseColorMarkup(text, color); }
    std::string PlainText() const;

    // Headless estimate: each character `characterSize` high and 0.6 of that wide, centred.
    Bounds GetBounds() const override;
    // Text of colour tags alone shows nothing.
    bool DrawsSomething() const override;
    DrawKind Kind() const override { return DrawKind::Text; }
    void Describe(DrawItem& item) const override;

    void VisitFields(FieldVisitor& v) override;
    std::string_view TypeName() const override { return "TextMesh"; }

private:
    std::string text;
    Color color;
    float characterSize = 1;
};

}  // namespace engine

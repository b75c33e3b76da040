/*
 * Splits marked-up text into coloured runs, from which a text mesh derives its plain text, its
 * bounds and whether it draws. Nothing is cached, so each of these queries parses the text again.
 * The draw item carries the plain text and the base colour.
 */
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "<#RRGGBB>" or "<#RRGGBBAA>" at `at`; returns the tag's length, 0 when there is none.
size_t ReadColorTag(std::string_view s, size_t at, Color base, Color& out) {
    if (s.compare(at, 2, "<#") != 0) return 0;
    size_t digits = 0;
    while (at + 2 + digits < s.size() && HexDigit(s[at + 2 + digits]) >= 0) digits++;
    // The bounds test comes before the read of the closing bracket, so a tag cut off by the end of
    // the text is left as ordinary text.
    if ((digits != 6 && digits != 8) || at + 2 + digits >= s.size() || s[at + 2 + digits] != '>') return 0;
    auto byte = [&](size_t i) {
        // Two hex digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
        return static_cast<float>(HexDigit(s[at + 2 + i]) * 16 + HexDigit(s[at + 3 + i])) / 255.0f;
    };
    out = Color(byte(0), byte(2), byte(4), digits == 8 ? byte(6) : base.a);
    // The 3 counts "<#" and ">", so a six-digit tag is 9 characters long.
    return digits + 3;
}
}  // namespace

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base) {
    static constexpr std::string_view kClose = "</color>";
    std::vector<TextRun> runs;
    // The bottom entry is the base colour and is never popped, so stack.back() is valid
    // throughout.
    std::vector<Color> stack{base};
    std::string current;
    // Must run before the stack changes, because pending text takes the colour on top at that
    // moment.
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += current;
        else runs.push_back({current, stack.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Color c;
            if (size_t n = ReadColorTag(text, i, base, c)) {
                flush();
                stack.push_back(c);
                i += n;
                continue;
            }
            if (text.compare(i, kClose.size(), kClose) == 0) {
                flush();
                if (stack.size() > 1) stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string TextMesh::PlainText() const {
    std::string out;
    for (const TextRun& r : Runs()) out += r.text;
    return out;
}

bool TextMesh::DrawsSomething() const { return !text.empty() && !Runs().empty(); }

Bounds TextMesh::GetBounds() const {
    // Five ASCII characters at size 2 give a width of 5 * 2 * 0.6 = 6.
    float w = static_cast<float>(PlainText().size()) * characterSize * 0.6f;
    return WorldBoxOf({-w / 2, -characterSize / 2, w, characterSize});
}

void TextMesh::Describe(DrawItem& item) const {
    item.image = PlainText();
    item.color = color;
}

void TextMesh::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Visit(v, "text", text);
    Visit(v, "color", color);
    Visit(v, "characterSize", characterSize);
}

}  // namespace engine

/*
 * Turns UTF-8 text into lines of positioned, coloured letters in one pass. With rich text on, the
 * constructor first drops known tags; it then decodes a character and appends it to the last line,
 * whose width Append keeps current. When a letter passes the wrap width, WrapLastWord rebuilds the
 * unfinished word on a new line.
 */
#include "engine/ui/text/TextLayout.h"

#include <bit>

#include "engine/ui/text/Font.h"

namespace {

using Letter = TextLayout::Letter;

// Takes one character off the text. A broken sequence gives some wrong character, and never reads past the
// end.
char32_t TakeCharacter(std::string_view& aUtf8) {
    const auto first = static_cast<uint8_t>(aUtf8.front());
    // The leading one bits of the first byte give the length, cut to what is left of the text,
    // which must not be empty. For the bytes C3 A9 it is 2: C3 keeps 3, and 3 << 6 | 0x29 gives
    // U+00E9.
    const size_t length = std::clamp<size_t>(std::countl_one(first), 1, std::min<size_t>(aUtf8.size(), 4));
    char32_t character = length == 1 ? first : first & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) character = character << 6 | (aUtf8[i] & 0x3f);
    aUtf8.remove_prefix(length);
    return character;
}

// Takes a tag off the text, if it begins with one.
bool TakeTag(std::string_view& aText, std::optional<Color>& aColor) {
    const size_t end = aText.starts_with('<') ? aText.find('>') : aText.npos;
    if (end == aText.npos) return false;
    const std::string_view tag = aText.substr(1, end - 1);
    const size_t equals = std::min(tag.find('='), tag.size());
    const std::string_view name = tag.substr(0, equals).substr(tag.starts_with('/'));
    if (name == "color") {
        // Without a '=', equals is the tag's size, and the min keeps substr from throwing on a
        // start past the end.
        aColor = Color::Parse(tag.substr(std::min(equals + 1, tag.size())));
    } else if (name != "b" && name != "i" && name != "size" && name != "material") {
        return false;
    }
    aText.remove_prefix(end + 1);
    return true;
}

void Append(TextLayout::Line& aLine, Letter aLetter, const Font& aFont, float aTracking) {
    // Tracking goes between letters, so the width has none after the last one.
    aLetter.x = aLine.letters.empty() ? 0.0f : aLine.width + aTracking;
    aLine.width = aLetter.x + aFont.Advance(aLetter.character);
    aLine.letters.push_back(aLetter);
}

// Moves the last word of the last line onto a new one, dropping the space before it.
void WrapLastWord(std::vector<TextLayout::Line>& someLines, const Font& aFont, float aTracking) {
    std::vector<Letter>& letters = someLines.back().letters;
    const auto space = std::ranges::find(letters.rbegin(), letters.rend(), U' ', &Letter::character);
    if (space == letters.rend()) return;
    TextLayout::Line next;
    for (auto letter = space.base(); letter != letters.end(); ++letter)
        Append(next, *letter, aFont, aTracking);
    // Back to the width before the space: with tracking 0.1 and the space at 2.1, that is 2.0. It
    // is read before the erase invalidates the iterator.
    someLines.back().width = std::max(space->x - aTracking, 0.0f);
    letters.erase(space.base() - 1, letters.end());
    someLines.push_back(std::move(next));
}

}  // namespace

TextLayout::TextLayout(std::string_view aUtf8, const Font& aFont, const Rules& someRules) : lines(1) {
    std::optional<Color> color;
    while (!aUtf8.empty()) {
        if (someRules.richText && TakeTag(aUtf8, color)) continue;
        const char32_t character = TakeCharacter(aUtf8);
        if (character == '\n') lines.emplace_back();
        if (character < ' ') continue;
        Append(lines.back(), {character, 0.0f, color}, aFont, someRules.tracking);
        // A space may overhang the wrap width; the next other letter then causes the wrap.
        if (character != ' ' && lines.back().width > someRules.wrapWidth) {
            WrapLastWord(lines, aFont, someRules.tracking);
        }
    }
}

float TextLayout::Width() const {
    float width = 0.0f;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

/*
 * Converts plain number arrays and makes small edits to text, UI colour and counters. The array
 * conversions share one length check and the two case functions share one helper, so a change to a
 * helper reaches all its callers. Nothing here keeps state between calls.
 */
#include "foundation/extensions/ValueExtensions.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Error.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"

namespace {

std::span<const float> AtLeast(std::span<const float> anArray, size_t aCount) {
    // The check has to come before the conversions index the span, as operator[] tests no bounds.
    // Numbers past the needed count are ignored.
    if (anArray.size() < aCount)
        Raise("The array holds {} numbers where {} are needed", anArray.size(), aCount);
    return anArray;
}

template <class Change>
std::string WithFirstChanged(std::string_view aText, Change aChange) {
    std::string text(aText);
    // An empty text has no first character to index, so short texts go through transform, which
    // does nothing on an empty range.
    if (text.size() < 2) {
        std::ranges::transform(text, text.begin(), aChange);
    } else {
        text[0] = aChange(text[0]);
    }
    return text;
}

}  // namespace

Vector3 ArrayExtensions::ToVector3(std::span<const float> anArray) {
    const auto a = AtLeast(anArray, 3);
    return {a[0], a[1], a[2]};
}

Color ArrayExtensions::ToColor(std::span<const float> anArray) {
    const auto a = AtLeast(anArray, 4);
    return {a[0], a[1], a[2], a[3]};
}

Quaternion ArrayExtensions::ToQuaternion(std::span<const float> anArray) {
    const auto a = AtLeast(anArray, 4);
    return Quaternion{a[0], a[1], a[2], a[3]};
}

std::array<float, 4> QuaternionExtensions::ToArray(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

int IntegerExtensions::WrapAdd(int i, int max, int wrap) {
    // With max 3 and wrap 1, 2 gives 3 and 3 gives 1.
    return i + 1 > max ? wrap : i + 1;
}

// The cast to unsigned char is needed because toupper is undefined for most negative values, which
// a plain char can hold.
std::string StringExtensions::FirstCharToUpper(std::string_view str) {
    return WithFirstChanged(
        str, [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
}

std::string StringExtensions::FirstCharToLower(std::string_view str) {
    return WithFirstChanged(
        str, [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
}

void TextExtension::SetAlpha(UiText& aText, float anAlpha) {
    aText.color.a = std::clamp(anAlpha, 0.0f, 1.0f);
}

Asset<Sprite> SpriteExtension::GetSpriteByName(const std::vector<Asset<Sprite>>& sprites,
                                               std::string_view aName) {
    for (const Asset<Sprite>& sprite : sprites) {
        // Empty entries are passed over, and among equal names the first wins.
        if (sprite && sprite->name == aName) return sprite;
    }
    return nullptr;
}

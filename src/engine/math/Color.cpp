/*
 * Turns hexadecimal colour text into float parts; `FromText` wraps `Parse` and raises an error
 * where that returns nothing.
 */
#include "engine/math/Color.h"

#include <charconv>

#include "engine/base/Error.h"

std::optional<Color> Color::Parse(std::string_view aText) {
    if (!aText.starts_with('#')) return std::nullopt;
    aText.remove_prefix(1);
    // More than four digits means two per part, so five or seven fail the size check below.
    const size_t width = aText.size() > 4 ? 2 : 1;
    if (aText.size() != 3 * width && aText.size() != 4 * width) return std::nullopt;

    float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i * width < aText.size(); ++i) {
        const char* digits = aText.data() + i * width;
        unsigned value = 0;
        // Comparing the end pointer rejects a part that is only half hexadecimal, such as "1g".
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        parts[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

Color Color::FromText(std::string_view aText) {
    const std::optional<Color> color = Parse(aText);
    if (!color) Raise("\"{}\" is not a colour such as \"#ff8000\"", aText);
    return *color;
}

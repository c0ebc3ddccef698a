/*
 * Holds colours in two forms: four floats for arithmetic and four bytes for storage. Text becomes
 * a `Color` through `Parse`, while `Color32::From` and `ToColor` convert between the two forms.
 * The float arithmetic does not clamp, so a sum may leave the range from 0 to 1 until `From`
 * clamps it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Fields.h"
#include "engine/math/Math.h"

// A colour with straight alpha, each part normally from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a colour given by three parts, like `white` below, needs no alpha.
    float a = 1.0f;
    FIELDS(Color, r, g, b, a)

    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa". FromText raises an error for anything else.
    static std::optional<Color> Parse(std::string_view aText);
    static Color FromText(std::string_view aText);

    constexpr Color WithAlpha(float anAlpha) const { return {r, g, b, anAlpha}; }

    // All four parts take part, alpha too.
    constexpr Color operator+(Color anOther) const {
        return {r + anOther.r, g + anOther.g, b + anOther.b, a + anOther.a};
    }
    constexpr Color operator-(Color anOther) const {
        return {r - anOther.r, g - anOther.g, b - anOther.b, a - anOther.a};
    }
    // Tints one colour by another; white leaves it unchanged.
    constexpr Color operator*(Color anOther) const {
        return {r * anOther.r, g * anOther.g, b * anOther.b, a * anOther.a};
    }
    constexpr Color operator*(float aFactor) const {
        return {r * aFactor, g * aFactor, b * aFactor, a * aFactor};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 1, 0}, Color::cyan{0, 1, 1}, Color::magenta{1, 0, 1};

// Only the factor is clamped: ends beyond 0 to 1 keep their range.
constexpr Color Lerp(Color aFrom, Color aTo, float aFactor) {
    return aFrom + (aTo - aFrom) * Clamp01(aFactor);
}

// A colour as it is stored in vertices and pixels.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    static constexpr Color32 From(Color aColor) {
        const auto byte = [](float aPart) {
            // Adding 0.5 before truncating rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 =
            // 128. NaN passes the clamp and becomes 0 in `ToInt`.
            return static_cast<uint8_t>(ToInt(Clamp01(aPart) * 255.0f + 0.5f));
        };
        return {byte(aColor.r), byte(aColor.g), byte(aColor.b), byte(aColor.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

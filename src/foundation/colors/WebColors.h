/*
 * Expands the one colour table into two classes with the same method names, one giving Color and
 * the other Color32, so a row added to the table appears in both.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "foundation/colors/WebColorTable.h"

// The 147 colour keywords of CSS, opaque, as floats from 0 to 1 and as bytes.
class WebColors {
public:
    // From 0xRRGGBB; higher bits are ignored.
    static constexpr Color HexCode(uint32_t h) {
        // Red is the highest of the three bytes: 0xFF7F50 holds 255, 127 and 80, which become 1.0,
        // about 0.498 and about 0.314.
        return {static_cast<float>((h >> 16) & 0xFF) / 255.0f, static_cast<float>((h >> 8) & 0xFF) / 255.0f,
                static_cast<float>(h & 0xFF) / 255.0f, 1.0f};
    }
#define WEB_COLOR_FLOAT(name, hex)  \
    static constexpr Color name() { \
        return HexCode(hex);        \
    }
    WEB_COLOR_TABLE(WEB_COLOR_FLOAT)
#undef WEB_COLOR_FLOAT
};

class WebColors32 {
public:
    static constexpr Color32 HexCode(uint32_t h) {
        return {static_cast<uint8_t>((h >> 16) & 0xFF), static_cast<uint8_t>((h >> 8) & 0xFF),
                static_cast<uint8_t>(h & 0xFF), 255};
    }
#define WEB_COLOR_BYTES(name, hex)    \
    static constexpr Color32 name() { \
        return HexCode(hex);          \
    }
    WEB_COLOR_TABLE(WEB_COLOR_BYTES)
#undef WEB_COLOR_BYTES
};

/*
 * Turns text into rectangles with stb_easy_font, as one line: characters outside printable ASCII,
 * line breaks included, become question marks.
 */
#include "engine/render/StrokeFont.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <string>
#include <vector>

void ForEachStroke(std::string_view aText, FunctionRef<void(Rect)> aVisitor) {
    struct Corner {
        float x, y, z;
        uint32_t color;
    };
    constexpr size_t mostCornersPerLetter = 64;
    std::string text(aText);
    std::ranges::replace_if(
        text, [](char aLetter) { return aLetter < ' ' || aLetter > '~'; }, '?');
    // Sixteen quads of room for each letter; what exceeds the buffer is not written.
    std::vector<Corner> corners(text.size() * mostCornersPerLetter);
    const int strokes = stb_easy_font_print(0.0f, 0.0f, text.data(), nullptr, corners.data(),
                                            static_cast<int>(corners.size() * sizeof(Corner)));
    for (int i = 0; i < strokes * 4; i += 4) {
        // Corners 0 and 2 of a quad lie opposite each other.
        aVisitor(Rect::FromCorners({corners[i].x, corners[i].y}, {corners[i + 2].x, corners[i + 2].y}));
    }
}

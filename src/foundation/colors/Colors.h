#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

// A colour packed as an integer whose bytes, from the lowest, are alpha, red, green and blue, each the
// component times 255 cut to a whole number.
namespace ColorExtensions {

std::array<float, 4> ToArray(Color aColor);
int32_t ToARGB(Color aColor);
// The luma weights of BT.709; alpha does not count.
float GetBrightness(Color aColor);

}  // namespace ColorExtensions

namespace IntegerExtensions {

Color FromARGB(int32_t aInt);

}  // namespace IntegerExtensions

// The main colours of a set of pixels. Where there is nothing to find, the answer is magenta.
class Colors {
public:
    // The most frequent colour brighter than the minimum, counted after packing; so black never counts by
    // default.
    static Color GetMostUsedColor(const std::vector<Color>& aColors, float anMinimumBrightness = 0.0f);
    // Up to 10 distinct colours, most frequent first.
    static std::vector<Color> GetMostUsedColor2(const std::vector<Color>& aColors);
    // The colours of the list that differ from every one kept before them in hue, saturation and brightness.
    static std::vector<Color> GetMainXColors(const std::vector<Color>& listIn, int ReturnMaxNumberOfColors,
                                             float minHueDiff, float minBrightDiff, float minSatDiff);
    // Opaque; black for no colours.
    static Color GetAverageColor(const std::vector<Color>& aColors);
};

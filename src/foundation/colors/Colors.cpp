/*
 * Picks representative colours out of a list: the commonest one, a short set of clearly different
 * ones, or the average. The two searches for common colours share one counting step, which skips
 * dark colours and remembers the order of first appearance. One of them counts colours packed into
 * bytes, the other exact float values, whose ranking it then thins out by hue, saturation and
 * brightness.
 */
#include "foundation/colors/Colors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Opaque magenta, the answer when no colour was counted.
const Color noColor{1, 0, 1, 1};

uint32_t Byte(float aComponent) {
    // Cuts off rather than rounds, so 0.5 gives 127. The step through a signed integer keeps
    // negative components defined, and the mask stops a large one from spilling into its
    // neighbours' bits.
    return static_cast<uint32_t>(static_cast<int64_t>(aComponent * 255.0f)) & 0xFFu;
}

struct Hsv {
    float hue, saturation, value;
};

// All three results run from 0 to 1 for components in that range. Pure green gives hue 2 / 6,
// about 0.333. Greys get hue 0, and black gets saturation 0 instead of a division by zero.
Hsv ToHsv(Color aColor) {
    const float high = std::max({aColor.r, aColor.g, aColor.b});
    const float low = std::min({aColor.r, aColor.g, aColor.b});
    const float range = high - low;
    float hue = 0.0f;
    if (range > 0.0f) {
        if (high == aColor.r) {
            hue = (aColor.g - aColor.b) / range;
        } else if (high == aColor.g) {
            hue = 2.0f + (aColor.b - aColor.r) / range;
        } else {
            hue = 4.0f + (aColor.r - aColor.g) / range;
        }
        hue /= 6.0f;
        // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.083, which becomes 0.917.
        if (hue < 0.0f) hue += 1.0f;
    }
    return {hue, high > 0.0f ? range / high : 0.0f, high};
}

// Counts in order of first appearance, so that ties go to the colour met first.
template <class Key, class KeyOf>
std::vector<std::pair<Key, int>> Count(const std::vector<Color>& aColors, KeyOf aKeyOf, float aMinimum) {
    std::vector<std::pair<Key, int>> counts;
    std::map<Key, size_t> places;
    for (const Color& color : aColors) {
        // A colour exactly at the minimum is skipped too.
        if (ColorExtensions::GetBrightness(color) <= aMinimum) continue;
        const Key key = aKeyOf(color);
        // The map holds each key's index in the list. A new key gets the index that the next line
        // fills.
        const auto [place, added] = places.try_emplace(key, counts.size());
        if (added) counts.emplace_back(key, 0);
        ++counts[place->second].second;
    }
    return counts;
}

}  // namespace

std::array<float, 4> ColorExtensions::ToArray(Color aColor) {
    return {aColor.r, aColor.g, aColor.b, aColor.a};
}

int32_t ColorExtensions::ToARGB(Color aColor) {
    // Blue takes the top byte, then green, red and alpha, so opaque red packs to 65535. FromARGB
    // relies on the same order.
    const uint32_t packed =
        Byte(aColor.b) << 24 | Byte(aColor.g) << 16 | Byte(aColor.r) << 8 | Byte(aColor.a);
    return static_cast<int32_t>(packed);
}

float ColorExtensions::GetBrightness(Color aColor) {
    return 0.2126f * aColor.r + 0.7152f * aColor.g + 0.0722f * aColor.b;
}

Color IntegerExtensions::FromARGB(int32_t aInt) {
    // Strong blues make the packed number negative, so it is shifted as unsigned.
    const auto packed = static_cast<uint32_t>(aInt);
    const auto component = [&](int aShift) {
        return static_cast<float>((packed >> aShift) & 0xFFu) / 255.0f;
    };
    return {component(8), component(16), component(24), component(0)};
}

Color Colors::GetMostUsedColor(const std::vector<Color>& aColors, float anMinimumBrightness) {
    // Colours that differ by less than a byte step can fall together here. Alpha is part of the
    // key.
    const auto counts = Count<int32_t>(aColors, ColorExtensions::ToARGB, anMinimumBrightness);
    if (counts.empty()) return noColor;
    const auto best = std::ranges::max_element(counts, [](const auto& a, const auto& b) {
        return a.second < b.second;  // max_element keeps the first of equal ones
    });
    return IntegerExtensions::FromARGB(best->first);
}

std::vector<Color> Colors::GetMostUsedColor2(const std::vector<Color>& aColors) {
    using Exact = std::tuple<float, float, float, float>;
    const auto exact = [](const Color& c) { return Exact{c.r, c.g, c.b, c.a}; };
    // Minus infinity as the minimum lets every finite colour through, black included.
    auto counts = Count<Exact>(aColors, exact, -INFINITY);
    if (counts.empty()) return {noColor};
    // Stable, so equally common colours stay in order of appearance, and GetMainXColors favours
    // the earlier.
    std::ranges::stable_sort(counts, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Color> ordered;
    for (const auto& [key, count] : counts) {
        ordered.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)});
    }
    return GetMainXColors(ordered, 10, 0.1f, 0.1f, 0.1f);
}

std::vector<Color> Colors::GetMainXColors(const std::vector<Color>& listIn, int ReturnMaxNumberOfColors,
                                          float minHueDiff, float minBrightDiff, float minSatDiff) {
    std::vector<Color> kept;
    if (ReturnMaxNumberOfColors <= 0) return kept;
    // Earlier colours win: each one is measured against those already kept, and closeness in a
    // single one of the three measures is enough to drop it.
    for (const Color& color : listIn) {
        const Hsv candidate = ToHsv(color);
        const bool dropped = std::ranges::any_of(kept, [&](const Color& aKept) {
            const Hsv other = ToHsv(aKept);
            const float saturation = std::abs(candidate.saturation - other.saturation);
            // A full saturation gap overrides the other measures. Pure red and white share hue 0
            // and value 1, yet both stay.
            if (saturation == 1.0f) return false;
            return std::abs(candidate.hue - other.hue) <= minHueDiff || saturation <= minSatDiff ||
                   std::abs(candidate.value - other.value) <= minBrightDiff;
        });
        if (!dropped) kept.push_back(color);
        if (static_cast<int>(kept.size()) >= ReturnMaxNumberOfColors) break;
    }
    return kept;
}

Color Colors::GetAverageColor(const std::vector<Color>& aColors) {
    // Avoids dividing by zero. Alpha is left out of the average, and the result is opaque.
    if (aColors.empty()) return Color::black;
    float r = 0, g = 0, b = 0;
    for (const Color& color : aColors) {
        r += color.r;
        g += color.g;
        b += color.b;
    }
    const float count = static_cast<float>(aColors.size());
    return {r / count, g / count, b / count, 1.0f};
}

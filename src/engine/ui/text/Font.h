#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Asset.h"

struct ResourceFile;

// A typeface. Its measures are shares of the font size and do not depend on the screen's resolution.
class Font {
public:
    // The coverage of one character, rows from the top.
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;  // of the first pixel, from the pen on the baseline
        std::vector<uint8_t> coverage;
    };

    static constexpr std::array extensions{".ttf", ".otf"};
    static Asset<Font> Load(const ResourceFile& aFile);

    explicit Font(const ResourceFile& aFile);
    ~Font();

    int Id() const { return id; }  // never used again by another font
    float CapHeight() const { return capHeight; }
    float Advance(char32_t aCharacter) const;
    Bitmap Rasterise(char32_t aCharacter, int aPixelSize) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
    mutable std::unordered_map<char32_t, float> advances;
    int id;
    float capHeight = 0.0f;
};

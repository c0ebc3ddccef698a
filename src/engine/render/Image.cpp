/*
 * Converts pictures between PNG bytes and rows of four-channel pixels, and scales and pastes them.
 * FromPng and ToPng pass through stb and raise an error when it fails; SavePng writes out what
 * ToPng returns. Resized gives each new pixel a box of old ones, which Average reduces to one
 * colour. Paste copies pixels as they are, alpha included, without blending.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace {
constexpr int channels = 4;

// The right and bottom edges are exclusive. Colours are weighted by alpha so that clear pixels do
// not tint the result: an opaque red beside a clear black gives full red 255 with alpha 128, not a
// dark red.
Color32 Average(const Image& anImage, int aLeft, int aTop, int aRight, int aBottom) {
    uint64_t r = 0, g = 0, b = 0, a = 0;
    for (int y = aTop; y < aBottom; ++y) {
        for (int x = aLeft; x < aRight; ++x) {
            const Color32 pixel = anImage.At(x, y);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            a += pixel.a;
        }
    }
    // Adding half the weight rounds to the nearest value. A box of clear pixels has no weight, and
    // becomes clear black instead of dividing by zero.
    const auto mean = [](uint64_t aSum, uint64_t aWeight) {
        return static_cast<uint8_t>(aWeight ? (aSum + aWeight / 2) / aWeight : 0);
    };
    return {mean(r, a), mean(g, a), mean(b, a), mean(a, (aRight - aLeft) * (aBottom - aTop))};
}
}  // namespace

Image::Image(int aWidth, int aHeight, Color32 aFill)
    : width(aWidth), height(aHeight), pixels(static_cast<size_t>(aWidth) * aHeight, aFill) {}

Image Image::FromPng(std::string_view aBytes) {
    int width = 0, height = 0;
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(aBytes.data()),
                              static_cast<int>(aBytes.size()), &width, &height, nullptr, channels);
    if (!decoded) Raise("not a readable picture ({})", stbi_failure_reason());
    Image image(width, height);
    // The copy needs Color32 to be four bytes in the order red, green, blue, alpha.
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded, image.pixels.size() * channels);
    stbi_image_free(decoded);
    return image;
}

std::string Image::ToPng() const {
    std::string bytes;
    const auto append = [](void* aBytes, void* aData, int aSize) {
        static_cast<std::string*>(aBytes)->append(static_cast<const char*>(aData), aSize);
    };
    if (pixels.empty() ||
        !stbi_write_png_to_func(append, &bytes, width, height, channels, pixels.data(), 0)) {
        Raise("cannot encode a picture of {} by {}", width, height);
    }
    return bytes;
}

void Image::SavePng(const std::filesystem::path& aFile) const {
    WriteFile(aFile, ToPng());
}

Image Image::Resized(int aWidth, int aHeight) const {
    Image result(aWidth, aHeight);
    if (pixels.empty()) return result;
    for (int y = 0; y < aHeight; ++y) {
        // Neighbouring boxes share an edge, so shrinking skips no row: 5 rows to 2 gives rows 0 to
        // 1 and 2 to 4. When enlarging, the two quotients can be equal, and top + 1 keeps one row
        // in the box.
        const int top = y * height / aHeight;
        const int bottom = std::max(top + 1, (y + 1) * height / aHeight);
        for (int x = 0; x < aWidth; ++x) {
            const int left = x * width / aWidth;
            result.At(x, y) = Average(*this, left, top, std::max(left + 1, (x + 1) * width / aWidth), bottom);
        }
    }
    return result;
}

void Image::Paste(const Image& anImage, int aLeft, int aTop) {
    // The loops cover only the overlap. With aLeft at -3, x starts at 0 and reads the pasted
    // picture from its column 3.
    for (int y = std::max(aTop, 0); y < std::min(aTop + anImage.height, height); ++y) {
        for (int x = std::max(aLeft, 0); x < std::min(aLeft + anImage.width, width); ++x) {
            At(x, y) = anImage.At(x - aLeft, y - aTop);
        }
    }
}

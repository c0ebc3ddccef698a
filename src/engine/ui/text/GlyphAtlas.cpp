/*
 * Packs rasterised glyphs into shelves on one sheet and uploads it when it has changed. Find
 * returns a cached glyph or adds a new one; without room it sets `overflowed` and gives an empty
 * glyph. Serve checks that flag after the build, starts a new sheet and builds again, so `aBuild`
 * must be repeatable and replace the glyphs it got in an earlier run.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int firstSize = 1024;
constexpr int largestSize = 4096;
constexpr int padding = 1;  // clear pixels around each glyph, which its quad includes
constexpr int shelfStep = 8;

// A row of glyphs of about the same height.
struct Shelf {
    int top, height;
    int used = 0;
};

struct Sheet {
    explicit Sheet(int aSize) : image(aSize, aSize, {255, 255, 255, 0}) {}

    Shelf* ShelfFor(int aWidth, int aHeight) {
        // Rounds up to a multiple of the step, so that similar heights share a shelf: 17 and 23
        // both become 24, and 24 stays.
        const int height = (aHeight + shelfStep - 1) / shelfStep * shelfStep;
        for (Shelf& shelf : shelves) {
            if (shelf.height == height && shelf.used + aWidth <= image.width) return &shelf;
        }
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > image.height || aWidth > image.width) return nullptr;
        return &shelves.emplace_back(Shelf{top, height});
    }

    GlyphAtlas::Glyph Add(const Font::Bitmap& aBitmap) {
        if (aBitmap.coverage.empty()) return {};
        const int width = aBitmap.width + 2 * padding, height = aBitmap.height + 2 * padding;
        Shelf* shelf = ShelfFor(width, height);
        overflowed |= !shelf;
        if (!shelf) return {};

        const int left = std::exchange(shelf->used, shelf->used + width);
        for (int y = 0; y < aBitmap.height; ++y) {
            for (int x = 0; x < aBitmap.width; ++x) {
                image.At(left + padding + x, shelf->top + padding + y).a =
                    aBitmap.coverage[y * aBitmap.width + x];
            }
        }
        changed = true;
        const float size = image.width;
        // The area's y is its lower edge: with a top of 10 and 12 rows, the padded height is 14
        // and y is 10 + 1 - 14 = -3. The image counts rows from the top but v runs upwards, hence
        // the 1 minus.
        return {
            {static_cast<float>(aBitmap.left - padding), static_cast<float>(aBitmap.top + padding - height),
             static_cast<float>(width), static_cast<float>(height)},
            {left / size, 1.0f - (shelf->top + height) / size, width / size, height / size}};
    }

    Image image;
    std::vector<Shelf> shelves;
    std::unordered_map<uint64_t, GlyphAtlas::Glyph> glyphs;
    bool changed = false;
    bool overflowed = false;
};

Sheet& TheSheet() {
    static Sheet sheet(firstSize);
    return sheet;
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(const Font& aFont, char32_t aCharacter, int aPixelSize) {
    // The character fills the low 32 bits, the pixel size the 12 above and the font the rest, so
    // keys stay distinct for sizes below 4096.
    const uint64_t key =
        static_cast<uint64_t>(aFont.Id()) << 44 | static_cast<uint64_t>(aPixelSize) << 32 | aCharacter;
    const auto [entry, isNew] = TheSheet().glyphs.try_emplace(key);
    if (isNew) entry->second = TheSheet().Add(aFont.Rasterise(aCharacter, aPixelSize));
    return entry->second;
}

const Asset<Texture>& GlyphAtlas::AtlasTexture() {
    static const Asset<Texture> texture = [] {
        auto made = MakeAsset<Texture>();
        made->repeats = made->mipmaps = made->keepsPixels = false;  // the sheet has its own
        return made;
    }();
    return texture;
}

void GlyphAtlas::Serve(FunctionRef<void()> aBuild) {
    Sheet& sheet = TheSheet();
    aBuild();
    // The first retry keeps the current size, as dropping old glyphs may free enough room. From
    // 1024 it tries 1024, 2048 and 4096.
    for (int size = sheet.image.width; sheet.overflowed && size <= largestSize; size *= 2) {
        sheet = Sheet(size);
        aBuild();
    }
    if (std::exchange(sheet.changed, false)) AtlasTexture()->SetPixels(sheet.image);
}

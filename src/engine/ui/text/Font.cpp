/*
 * Loads a scalable typeface through FreeType, measures its characters and renders them to coverage
 * bitmaps. Measures come from unscaled metrics divided by the units per em, so the pixel size that
 * Rasterise sets on the same face does not affect them. Loading a character overwrites the face's
 * single glyph slot, so results are copied out before the next load.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/scene/Resources.h"

// Each face has a library of its own, so that no order of destruction can go wrong at exit.
struct Font::Face {
    // This also frees the face, which belongs to the library. `bytes` is destroyed only after this
    // body has run.
    ~Face() { FT_Done_FreeType(library); }

    // All zeros for a character that cannot be loaded.
    FT_Glyph_Metrics UnscaledMetrics(char32_t aCharacter) const {
        return FT_Load_Char(face, aCharacter, FT_LOAD_NO_SCALE) == 0 ? face->glyph->metrics
                                                                     : FT_Glyph_Metrics{};
    }
    float ToShare(FT_Pos aLength) const { return static_cast<float>(aLength) / face->units_per_EM; }

    // FreeType reads from this memory without copying it, so it must stay unchanged for as long as
    // the face lives.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Asset<Font> Font::Load(const ResourceFile& aFile) {
    return MakeAsset<Font>(aFile);
}

Font::Font(const ResourceFile& aFile) : face(std::make_unique<Face>()) {
    static int lastId = 0;
    id = ++lastId;
    face->bytes = ReadFile(aFile.path);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, bytes, std::ssize(face->bytes), 0, &face->face) != 0 ||
        !FT_IS_SCALABLE(face->face)) {
        Raise("{} is not a scalable font", aFile.path.string());
    }
    capHeight = face->ToShare(face->UnscaledMetrics('H').horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t aCharacter) const {
    const auto [entry, isNew] = advances.try_emplace(aCharacter);
    // A character that cannot be loaded is cached too, with an advance of 0.
    if (isNew) entry->second = face->ToShare(face->UnscaledMetrics(aCharacter).horiAdvance);
    return entry->second;
}

Font::Bitmap Font::Rasterise(char32_t aCharacter, int aPixelSize) const {
    if (FT_Set_Pixel_Sizes(face->face, 0, aPixelSize) != 0 ||
        FT_Load_Char(face->face, aCharacter, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) !=
            0) {
        return {};
    }
    const FT_GlyphSlotRec& slot = *face->face->glyph;
    Bitmap bitmap{static_cast<int>(slot.bitmap.width),
                  static_cast<int>(slot.bitmap.rows),
                  slot.bitmap_left,
                  slot.bitmap_top,
                  {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows are copied one at a time because the pitch, the distance between row starts, can be
        // more than the width.
        const uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

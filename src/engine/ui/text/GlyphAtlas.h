#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"

class Font;
class Texture;

// The one texture that holds every character on show, each rasterised at the size in pixels at which it
// appears.
class GlyphAtlas {
public:
    struct Glyph {
        Rect area;  // in pixels from the pen
        Rect uv;
    };

    // Empty when the atlas has run out of room.
    static Glyph Find(const Font& aFont, char32_t aCharacter, int aPixelSize);
    static const Asset<Texture>& AtlasTexture();

    // Runs `aBuild`, which asks for all the glyphs of a frame, and brings the texture up to date. When they
    // do not fit, it drops those of earlier frames, grows if need be, and runs it again.
    static void Serve(FunctionRef<void()> aBuild);
};

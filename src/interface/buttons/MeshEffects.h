#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiShadow.h"

// Effects that edit a text's or image's mesh whenever it is built.

// A vertical colour ramp, `bottomColor` below to `topColor` above. A colour tween on the object drives the
// top, and an alpha tween fades both ends with it.
class KGradient final : public MeshEffect {
public:
    void ModifyMesh(UiMesh& aMesh) override;

    Color topColor = Color::white;
    Color bottomColor = Color::black;
    FIELDS(KGradient, topColor, bottomColor)
};

// An embossed rim: the shadow copy offset by (x, -y) of the distance, the light copy by (-x, y) beneath it,
// the glyphs on top.
class KBevelEmboss final : public UiShadow {
public:
    void ModifyMesh(UiMesh& aMesh) override;

    Color highlightColor{0.0f, 0.0f, 0.0f, 0.0f};
    DERIVED_FIELDS(KBevelEmboss, UiShadow, highlightColor)
};

// Letter spacing in hundredths of the font size, keeping each line where its alignment puts it.
class KTextSpacing final : public MeshEffect {
public:
    void ModifyMesh(UiMesh& aMesh) override;

    float Spacing() const { return spacing; }
    void SetSpacing(float aSpacing) { spacing = aSpacing; }

    bool useRichText = true;
    float spacing = 0.0f;
    FIELDS(KTextSpacing, useRichText, spacing)
};

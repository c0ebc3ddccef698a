#pragma once

#include "engine/ui/Graphic.h"

struct Sprite;

// A sprite, or without one a plain rectangle of its colour.
//
// A sprite with a border is stretched in nine slices. When it has only side borders they grow with the
// height, so that a slanted plate keeps its angle. A fill shows only a share of the image and ignores the
// border.
class UiImage final : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };  // from the left, the bottom, or clockwise
    NESTED_ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial)

    // Gives the object's rectangle the sprite's own size.
    void SetNativeSize();

    Asset<Sprite> sprite;
    bool preserveAspect = false;
    bool tiled = false;        // repeats the sprite at its own size
    bool needsSprite = false;  // draws nothing while it has none
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    DERIVED_FIELDS(UiImage, Graphic, sprite, preserveAspect, tiled, needsSprite, fillMethod, fillAmount)

private:
    void Fill(UiMesh& aMesh, Rect aRect, float aDensity) override;
};

// A whole texture; nothing while it has none.
class UiRawImage final : public Graphic {
public:
    Asset<Texture> texture;
    DERIVED_FIELDS(UiRawImage, Graphic, texture)

private:
    void Fill(UiMesh& aMesh, Rect aRect, float aDensity) override;
};

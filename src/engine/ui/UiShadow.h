#pragma once

#include "engine/ui/Graphic.h"

// Draws a one-colour copy of a graphic beneath it.
class UiShadow : public MeshEffect {
public:
    void ModifyMesh(UiMesh& aMesh) override;

    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
    FIELDS(UiShadow, effectColor, effectDistance, useGraphicAlpha)

protected:
    // Puts a copy of the mesh's topmost `aCount` quads beneath all of it.
    void AddCopyBeneath(UiMesh& aMesh, size_t aCount, Vector2 anOffset, Color aColor) const;
};

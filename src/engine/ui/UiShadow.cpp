/*
 * Adds a shifted, recoloured copy at the front of the quads, where it is drawn first.
 */
#include "engine/ui/UiShadow.h"

void UiShadow::ModifyMesh(UiMesh& aMesh) {
    AddCopyBeneath(aMesh, aMesh.quads.size(), effectDistance, effectColor);
}

void UiShadow::AddCopyBeneath(UiMesh& aMesh, size_t aCount, Vector2 anOffset, Color aColor) const {
    // aCount must not exceed the number of quads. Copying first also keeps the insertion from
    // reading the vector it changes.
    std::vector<UiQuad> copy(aMesh.quads.end() - aCount, aMesh.quads.end());
    for (UiQuad& quad : copy) {
        for (UiVertex& vertex : quad) {
            vertex.position += anOffset;
            vertex.color = aColor.WithAlpha(aColor.a * (useGraphicAlpha ? vertex.color.a : 1.0f));
        }
    }
    aMesh.quads.insert(aMesh.quads.begin(), copy.begin(), copy.end());
}

/*
 * Builds a mesh in order: the derived class fills it, the object's enabled mesh effects edit it,
 * and the material's colour multiplies every vertex, those added by effects included.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

void UiMesh::AddRect(Rect anArea, Rect aUv, Color aColor) {
    const Vector2 high = anArea.Max(), uvHigh = aUv.Max();
    quads.push_back({{{anArea.Min(), aUv.Min(), aColor},
                      {{anArea.x, high.y}, {aUv.x, uvHigh.y}, aColor},
                      {high, uvHigh, aColor},
                      {{high.x, anArea.y}, {uvHigh.x, aUv.y}, aColor}}});
}

void UiMesh::Tint(Color aColor) {
    for (UiQuad& quad : quads) {
        for (UiVertex& vertex : quad) vertex.color = vertex.color * aColor;
    }
}

void Graphic::Build(UiMesh& aMesh, Rect aRect, float aDensity) {
    // The mesh may still hold another graphic; the texture goes too, since a Fill may leave it
    // unset.
    aMesh.quads.clear();
    aMesh.texture = nullptr;
    Fill(aMesh, aRect, aDensity);
    Object().ForEachComponent([&](Component& aComponent) {
        auto* effect = dynamic_cast<MeshEffect*>(&aComponent);
        if (effect && effect->IsEnabled()) effect->ModifyMesh(aMesh);
    });
    if (material) aMesh.Tint(material->color);
}

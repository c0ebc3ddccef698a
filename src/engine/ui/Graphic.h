#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

struct Material;
class Texture;

struct UiVertex {
    Vector2 position;  // in the object's own coordinates
    Vector2 uv;
    Color color;
};

// From the bottom left corner, clockwise.
using UiQuad = std::array<UiVertex, 4>;

struct UiMesh {
    void AddRect(Rect anArea, Rect aUv, Color aColor);
    void Tint(Color aColor);

    std::vector<UiQuad> quads;
    Asset<Texture> texture;  // none draws plain colour
};

// Something that the canvas draws in its object's rectangle. The mesh is built anew for every frame that is
// drawn, so the fields of all graphics can simply be written.
class Graphic : public Component {
public:
    // Fills the mesh and lets the object's mesh effects edit it. The density is in pixels to a local unit.
    void Build(UiMesh& aMesh, Rect aRect, float aDensity);

    Color color = Color::white;
    bool raycastTarget = false;  // pointers hit it, even when it is transparent
    Asset<Material> material;    // optional; its colour tints the graphic
    FIELDS(Graphic, color, raycastTarget, material)

private:
    virtual void Fill(UiMesh& aMesh, Rect aRect, float aDensity) = 0;
};

// Edits the mesh of the graphic on its object. Several act in the order of the components.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& aMesh) = 0;
};

#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

// Lays its material on the surfaces inside a box, along its object's +z. The box is a unit cube scaled by the
// object, and the texture spans its x and y. It follows the object every frame. Only mesh renderers that
// receive shadows and are at least half as large as the box take it, so a car's shadow skips the wheels.
class Decal : public Renderer {
public:
    Bounds WorldBounds() const override;
    bool IsEmpty() const override { return color.a <= 0.0f; }
    Geometry Prepare(const Viewpoint& aViewpoint) override;

    Color color = Color::white;  // multiplies the material's, for this decal alone
    float extraDepth = 0.0f;     // world units added to both ends of the box
    DERIVED_FIELDS(Decal, Renderer, color, extraDepth)

protected:
    // From the unit cube into the world.
    virtual Affine Box() const;

private:
    Mesh drawn;
};

// A decal that is sized by its fields and starts at its object.
class Projector final : public Decal {
public:
    float orthographicSize = 1.0f;  // half the width and height
    float reach = 2.0f;
    DERIVED_FIELDS(Projector, Decal, orthographicSize, reach)

private:
    Affine Box() const override;
};

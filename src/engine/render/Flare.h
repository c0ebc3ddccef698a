#pragma once

#include <array>

#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

// The halo of a lamp. A ".flare" file is this record as JSON.
struct Flare {
    static constexpr std::array extensions{".flare"};
    static Asset<Flare> Load(const ResourceFile& aFile);

    Asset<Material> material;
    Vector2 size{1.5f, 1.5f};  // in world units
    FIELDS(Flare, material, size)
};

// Shows a flare at its object. Whatever stands in front of the lamp hides it. A light with a flare needs none
// of these.
class LensFlare : public Renderer {
public:
    Bounds WorldBounds() const override;
    bool IsEmpty() const override { return !flare; }
    Geometry Prepare(const Viewpoint& aViewpoint) override;

    Asset<Flare> flare;
    Color color = Color::white;
    DERIVED_FIELDS(LensFlare, Renderer, flare, color)
};

// The flare's quad, facing the viewpoint from a little in front of the lamp.
Renderer::Geometry PlaceFlare(const Flare& aFlare, Vector3 aPosition, Color aColor,
                              const Viewpoint& aViewpoint);

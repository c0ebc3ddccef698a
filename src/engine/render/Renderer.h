#pragma once

#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

class Camera;
struct Mesh;

// Where a picture is taken from.
struct Viewpoint {
    Vector3 position;
    Quaternion rotation;
    float distanceScale = 1.0f;  // below 1 through a narrow lens, which brings things nearer

    float ApparentDistance(const Bounds& aBounds) const {
        return Distance(position, aBounds.ClosestPoint(position)) * distanceScale;
    }
};

// Something that cameras see while it is enabled. Renderers are plain data and work without a window.
class Renderer : public Component, public Roster<Renderer> {
public:
    struct Geometry {
        const Mesh* mesh = nullptr;
        Affine placement;
        Color tint = Color::white;
    };

    // The world box around what it shows. Valid at any time, also when disabled and on a resource.
    virtual Bounds WorldBounds() const = 0;

    // The first slot, or none.
    Asset<Material> SharedMaterial() const;
    void SetMaterial(Asset<Material> aMaterial);
    // The first slot, after it was made this renderer's private copy, once.
    Asset<Material> OwnMaterial();

    // For drawing: whether there is anything to see, and the triangles as seen from there.
    virtual bool IsEmpty() const = 0;
    virtual Geometry Prepare(const Viewpoint& aViewpoint) = 0;

    std::vector<Asset<Material>>
        materials;            // one per part of the mesh; the last also serves any further parts
    bool castShadows = true;  // blended materials never do
    bool receiveShadows = true;
    float cullDistance = 0.0f;  // not drawn from farther away; 0 is no limit
    FIELDS(Renderer, materials, castShadows, receiveShadows, cullDistance)

    // Called just before a camera that sees this draws it. It must not add, destroy or switch anything.
    std::function<void(Camera&)> beforeDraw;

protected:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

private:
    Asset<Material> ownMaterial;
};

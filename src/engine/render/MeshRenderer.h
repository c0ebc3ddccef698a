#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

// Shows a mesh at its object's pose. It also holds the mesh for colliders and particle shapes. A mesh that is
// rebuilt at run time needs only Mesh::Changed.
class MeshRenderer final : public Renderer, public Roster<MeshRenderer> {
public:
    using Roster<MeshRenderer>::Running;

    Bounds WorldBounds() const override;
    bool IsEmpty() const override { return !mesh || mesh->positions.empty(); }
    Geometry Prepare(const Viewpoint& aViewpoint) override;

    Asset<Mesh> mesh;
    Asset<Mesh> farMesh;  // optional: a simpler one with the same parts
    float farDistance = 60.0f;
    DERIVED_FIELDS(MeshRenderer, Renderer, mesh, farMesh, farDistance)

private:
    void OnEnable() override;
    void OnDisable() override;
};

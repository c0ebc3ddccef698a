#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

// Shows a mesh that is bent by scene objects. Each of the mesh's bone names is looked up below this object,
// then below each of its ancestors. The bounds are those of the present pose.
class SkinnedMeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    bool IsEmpty() const override { return !mesh || mesh->positions.empty(); }
    Geometry Prepare(const Viewpoint& aViewpoint) override;

    Asset<Mesh> mesh;
    DERIVED_FIELDS(SkinnedMeshRenderer, Renderer, mesh)

private:
    struct Bone {
        Handle<SceneObject> object;
        Bounds reach;  // of the vertices that it moves, in the mesh's space
        bool used = false;
    };

    void BindBones() const;
    Affine MeshToWorld(size_t aBone) const;

    mutable std::vector<Bone> bones;
    mutable const Mesh* boundMesh = nullptr;
    Mesh posed;
};

/*
 * Picks the near or far mesh for each viewpoint, and keeps the renderer in its own roster while
 * enabled, besides what the base class does.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(Object().LocalToWorld());
}

Renderer::Geometry MeshRenderer::Prepare(const Viewpoint& aViewpoint) {
    // The bounds are the near mesh's, whichever one is shown.
    const bool far = farMesh && aViewpoint.ApparentDistance(WorldBounds()) > farDistance;
    return {far ? farMesh.get() : mesh.get(), Object().LocalToWorld()};
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    Roster<MeshRenderer>::Join();
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    Roster<MeshRenderer>::Leave();
}

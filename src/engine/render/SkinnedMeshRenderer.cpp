/*
 * Bends a mesh on the CPU to follow scene objects. BindBones finds the object for each bone and
 * the box of the vertices it moves, once per mesh; WorldBounds then joins the moved boxes without
 * visiting vertices, while Prepare blends every vertex into a second mesh. Both take their
 * placements from MeshToWorld, so the blended mesh is already in world space.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/SceneObject.h"

void SkinnedMeshRenderer::BindBones() const {
    if (boundMesh == mesh.get()) return;
    boundMesh = mesh.get();
    bones.assign(std::min(mesh->boneNames.size(), mesh->bindPoses.size()), {});
    for (size_t i = 0; i < bones.size(); ++i) {
        // Climbs from this object towards the root and stops at the first match, so the nearest
        // branch wins when a name occurs twice.
        for (SceneObject* top = &Object(); top && !bones[i].object; top = top->Parent()) {
            const std::string& name = mesh->boneNames[i];
            bones[i].object = top->Name() == name ? Handle<SceneObject>(top) : top->FindDescendant(name);
        }
    }
    for (size_t vertex = 0; vertex < mesh->skin.size(); ++vertex) {
        const Mesh::BoneWeights& skin = mesh->skin[vertex];
        for (size_t i = 0; i < skin.bones.size(); ++i) {
            if (skin.weights[i] <= 0.0f || skin.bones[i] >= bones.size()) continue;
            Bone& bone = bones[skin.bones[i]];
            // The box starts at its first vertex; otherwise it would also take in the mesh's
            // origin.
            if (!std::exchange(bone.used, true)) bone.reach.center = mesh->positions[vertex];
            bone.reach.Encapsulate(mesh->positions[vertex]);
        }
    }
}

// What a missing bone would move stays as it was modelled.
Affine SkinnedMeshRenderer::MeshToWorld(size_t aBone) const {
    const SceneObject* bone = bones[aBone].object;
    return bone ? bone->LocalToWorld() * mesh->bindPoses[aBone] : Object().LocalToWorld();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh) return {Object().Position(), {}};
    BindBones();
    std::optional<Bounds> bounds;
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i].used) continue;
        const Bounds reach = bones[i].reach.Transformed(MeshToWorld(i));
        if (!bounds) bounds = reach;
        // A vertex is an average of points from these boxes if its weights add up to 1, so the
        // joined box holds it.
        bounds->Encapsulate(reach);
    }
    return bounds ? *bounds : mesh->bounds.Transformed(Object().LocalToWorld());
}

Renderer::Geometry SkinnedMeshRenderer::Prepare(const Viewpoint&) {
    BindBones();
    // Without weights for each vertex the mesh is shown rigid, placed by the object.
    if (mesh->skin.size() != mesh->positions.size()) return {mesh.get(), Object().LocalToWorld()};

    std::vector<Affine> placements(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) placements[i] = MeshToWorld(i);

    posed.uvs = mesh->uvs;
    posed.colors = mesh->colors;
    posed.parts = mesh->parts;
    posed.positions.assign(mesh->positions.size(), {});
    posed.normals.assign(mesh->normals.size(), {});
    for (size_t vertex = 0; vertex < mesh->positions.size(); ++vertex) {
        const Mesh::BoneWeights& skin = mesh->skin[vertex];
        for (size_t i = 0; i < skin.bones.size(); ++i) {
            if (skin.weights[i] <= 0.0f || skin.bones[i] >= placements.size()) continue;
            const Affine& placement = placements[skin.bones[i]];
            // Weights 0.75 and 0.25 with bone results at x = 2 and x = 6 give 1.5 + 1.5 = 3.
            posed.positions[vertex] += placement.TransformPoint(mesh->positions[vertex]) * skin.weights[i];
            if (vertex < posed.normals.size()) {
                posed.normals[vertex] += placement.TransformVector(mesh->normals[vertex]) * skin.weights[i];
            }
        }
    }
    posed.Changed();
    return {&posed};
}

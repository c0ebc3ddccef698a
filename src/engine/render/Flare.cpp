/*
 * Draws a flare as a quad that takes the viewpoint's rotation. One unit quad, built on first use,
 * serves all flares, while size, place and colour travel in the returned geometry.
 */
#include "engine/render/Flare.h"

#include "engine/base/Json.h"
#include "engine/render/MeshBuilding.h"
#include "engine/scene/LinkFields.h"

namespace {
const Mesh& UnitQuad() {
    static const Mesh quad = [] {
        Mesh mesh;
        ClearForRebuild(mesh);
        for (const Vector2 uv : {Vector2::zero, Vector2::up, Vector2::right, Vector2::one}) {
            AddVertex(mesh, {uv.x - 0.5f, uv.y - 0.5f, 0.0f}, uv, Color32::From(Color::white));
        }
        CloseQuad(mesh);
        mesh.Changed();
        return mesh;
    }();
    return quad;
}
}  // namespace

Asset<Flare> Flare::Load(const ResourceFile& aFile) {
    return MakeAsset<Flare>(FromJsonFile<Flare>(aFile.path));
}

Renderer::Geometry PlaceFlare(const Flare& aFlare, Vector3 aPosition, Color aColor,
                              const Viewpoint& aViewpoint) {
    // Far enough in front to clear the lamp's own housing, and not so far that it shows through a car.
    constexpr float lift = 0.4f;
    // A flare 1.5 high moves 0.6 towards the viewpoint.
    const Vector3 position = MoveTowards(aPosition, aViewpoint.position, lift * aFlare.size.y);
    return {&UnitQuad(), Affine::From(position, aViewpoint.rotation, {aFlare.size.x, aFlare.size.y, 1.0f}),
            aColor};
}

Bounds LensFlare::WorldBounds() const {
    // Half the diagonal on each axis, as the quad turns with the viewpoint: 1.5 by 1.5 gives about
    // 1.06.
    return {Object().Position(), Vector3::one * (flare ? flare->size.Length() * 0.5f : 0.0f)};
}

Renderer::Geometry LensFlare::Prepare(const Viewpoint& aViewpoint) {
    // Needs a flare, so IsEmpty has to be false before this is called.
    SetMaterial(flare->material);
    return PlaceFlare(*flare, Object().Position(), color, aViewpoint);
}

/*
 * Makes the debris models, each a root with the destroyed body as its first child. For a vehicle,
 * the body is dented, then burnt, and loose wheels and panels follow it as further children. For
 * an animal, the rig keeps its bones, and the pelvis gets the physics. The recipe's material names
 * must last until the burning, which tells paint by them before it merges all surfaces into one.
 */
#include "bake/vehicles/Wreck.h"

#include "bake/kit/ModelRecipe.h"
#include "bake/kit/Shapes.h"
#include "bake/vehicles/Bodywork.h"
#include "bake/vehicles/VehicleMaterials.h"

namespace bake {
namespace {

const char* const debrisMaterial = "Matte";  // the game puts its own on every piece
constexpr Color soot{0.06f, 0.055f, 0.055f};
constexpr Color scorchedSteel{0.42f, 0.36f, 0.33f};
constexpr float dentDepth = 0.22f;
constexpr size_t mostLooseAxles = 2;

// The seed shifts the sample to another part of the noise, so that calls with different seeds give
// unrelated patterns over the same body.
float Bumps(Vector3 aPoint, float aSeed) {
    return PerlinNoise(aPoint.z * 1.1f + aPoint.y * 0.8f + aSeed,
                       aPoint.x * 1.2f + aPoint.y * 0.7f + aSeed * 3.0f);
}

// The dents are smooth in space, so that windows and lamps stay on their panels.
Geometry Crumpled(Geometry aBody) {
    // Taken before any vertex moves, so that heights refer to the undented body.
    const Bounds bounds = aBody.GetBounds();
    return aBody
        .ForEachVertex([&](Vertex& aVertex) {
            const Vector3 p = aVertex.position;
            const float height = InverseLerp(bounds.Min().y, bounds.Max().y, p.y);
            // The dent hangs on position alone, so corners that triangles share move together and
            // no gap opens. Noise of 0.8 on one axis moves a vertex by 0.3 * 0.22 = 0.066.
            const Vector3 dent =
                Vector3{Bumps(p, 11.3f), Bumps(p, 23.7f), Bumps(p, 37.1f)} - Vector3::one * 0.5f;
            // The square keeps the lean and the sag near the roof: 0.1 sideways and 0.16 down at
            // the top, a quarter of that at half height, nothing at the bottom.
            aVertex.position += dent * dentDepth + Vector3{0.1f, -0.16f, 0.0f} * (height * height);
        })
        .Smooth(0.0f);
}

Geometry Burnt(Geometry aBody, Color aPaint) {
    for (auto& [material, triangles] : aBody.surfaces) {
        const bool isPainted = material == VehicleMaterials::livery || material == VehicleMaterials::base ||
                               material == VehicleMaterials::accent;
        for (Triangle& triangle : triangles) {
            for (Vertex& vertex : triangle) {
                // Noise of 0.5 gives 0.3 of the paint over the steel; the same value below leaves
                // 0.8 of that metal showing through the soot.
                const Color metal = Lerp(scorchedSteel, aPaint, Bumps(vertex.position, 5.0f) * 1.6f - 0.5f);
                vertex.color =
                    isPainted ? Lerp(soot, metal, Bumps(vertex.position, 9.0f) * 2.0f - 0.2f) : soot;
            }
        }
    }
    // From here on only the vertex colours tell paint from glass or tyres.
    aBody.surfaces = {{debrisMaterial, aBody.Triangles()}};
    return aBody.MapTexture(2.0f);
}

}  // namespace

ModelNode BuildWreck(const std::string& aVehicle, const VehicleRecipe& aRecipe, const Geometry& aBody) {
    const Color paint = aRecipe.paints.front().base;
    ModelNode debris{aVehicle + "Debris_Prefab"};
    debris.children.push_back(CenteredNode(aVehicle + "Destroyed", Burnt(Crumpled(aBody), paint)));
    const auto addPiece = [&](const Geometry& aGeometry, Vector3 aPosition, Vector3 aRotation) {
        // The body is already a child, so the pieces count from 1.
        const std::string name = fmt::format("{}Piece{}", aVehicle, debris.children.size());
        debris.children.push_back({name, aPosition, aRotation, Vector3::one, aGeometry});
    };

    for (size_t i = 0; i < std::min(aRecipe.axles.size(), mostLooseAxles); ++i) {
        const AxleRecipe& axle = aRecipe.axles[i];
        addPiece(BuildFarWheel(axle), {axle.x, axle.radius, axle.z}, {});
        // The half turn lets one wheel mesh serve both sides.
        addPiece(BuildFarWheel(axle), {-axle.x, axle.radius, axle.z}, {0.0f, 180.0f, 0.0f});
    }
    const Bounds body = aBody.GetBounds();
    const Outline torn = {{-0.45f, -0.3f}, {0.1f, -0.38f}, {0.5f, -0.2f},
                          {0.3f, 0.05f},   {0.42f, 0.34f}, {-0.35f, 0.28f}};
    const Geometry panel = Shapes::Extrude(torn, 0.06f).Finish(debrisMaterial, Lerp(paint, soot, 0.3f));
    // One panel is used three times: turned outwards at either side, and laid flat on top towards
    // the front.
    addPiece(panel, {body.Max().x, body.center.y, 0.0f}, {0.0f, 90.0f, 0.0f});
    addPiece(panel, {body.Min().x, body.center.y, 0.0f}, {0.0f, -90.0f, 0.0f});
    addPiece(panel, {0.0f, body.Max().y, body.Max().z * 0.6f}, {90.0f, 0.0f, 0.0f});
    return debris;
}

ModelNode BuildCarcass(const std::string& aVehicle, ModelNode aRig) {
    constexpr float mass = 20.0f;  // suits the fixed force that the game throws it with
    aRig.name = aVehicle + "Destroyed";
    aRig.position = Vector3::zero;
    aRig.keys = {};
    aRig.ForEach([&](ModelNode& aBone, const Affine&) {
        if (aBone.name.ends_with("Pelvis")) {
            // The inverse takes the pelvis's own placement out again, so that the box is measured
            // in the space of the bone that carries it.
            const Bounds bounds = aBone.Flattened().Place(aBone.LocalPlacement().Inverse()).GetBounds();
            const Json collider = {
                {"class", "BoxCollider"},
                {"center", WriteJson(TypeOf<Vector3>(), &bounds.center)},
                {"size", {bounds.Size().x * 0.8f, bounds.Size().y * 0.8f, bounds.Size().z * 0.7f}}};
            // This replaces whatever keys the bone had. A rig without a bone whose name ends this
            // way gets no rigid body.
            aBone.keys = {{"layer", "Debris"},
                          {"components", {{{"class", "RigidBody"}, {"mass", mass}}, collider}}};
        }
        aBone.geometry.Finish(debrisMaterial, scorchedSteel);
    });
    return {.name = aVehicle + "Debris_Prefab", .children = {aRig}};
}

}  // namespace bake

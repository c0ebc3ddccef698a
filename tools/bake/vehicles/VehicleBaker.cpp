/*
 * Turns one vehicle recipe into its written assets. A node tree is built from the bodywork,
 * dummies, parts and wheels, then shaded and mapped onto the livery, then measured for the data
 * entries, and after that written out. The bounds of the finished tree serve the texture mapping,
 * the skins and the weathering alike, so that they line up. An animal takes a different path at
 * the end: it gets a carcass in place of a wreck, and neither proxy nor shadow.
 */
#include "bake/vehicles/VehicleBaker.h"

#include "bake/kit/ModelWriter.h"
#include "bake/kit/RayCaster.h"
#include "bake/recipe/Recipe.h"
#include "bake/vehicles/Dummies.h"
#include "bake/vehicles/HiddenFaces.h"
#include "bake/vehicles/Proxy.h"
#include "bake/vehicles/VehicleEntries.h"
#include "bake/vehicles/VehicleMaterials.h"
#include "bake/vehicles/Weathering.h"
#include "bake/vehicles/Wreck.h"

namespace bake {
namespace {

// The body rolls about its own origin, and the cameras follow that.
constexpr Vector3 bodyOrigin{0.0f, 0.5f, 0.0f};
constexpr size_t mostAxles = 5;
constexpr float farDistancePerLength = 9.0f;
constexpr float paintGloss = 0.6f;
const OcclusionSettings occlusion{.strength = 0.6f, .range = 0.5f, .rays = 24, .groundHeight = 0.0f};

// Runs before the bodywork is built. Later steps rely on it: the paint material shows the first
// skin, and the proxy reads the first axle. A recipe with a rig may have any number of axles, as
// it gets no proxy.
VehicleRecipe Checked(VehicleRecipe aRecipe) {
    if (aRecipe.paints.empty()) Raise("paints: a vehicle needs at least one");
    if (!aRecipe.rig && (aRecipe.axles.size() < 2 || aRecipe.axles.size() > mostAxles)) {
        Raise("axles: a vehicle has from 2 to {}", mostAxles);
    }
    return aRecipe;
}

// The game's set-up moves an animal's rig to the body's origin and turns it a quarter about x.
void PrepareRigForSetUp(ModelNode& aRig) {
    // The set-up overwrites the rig's own position, so its offset is handed to the bones first or
    // it would be lost.
    for (ModelNode& bone : aRig.children) bone.position += aRig.position;
    aRig.position = Vector3::zero;
    aRig.rotation.x = -VehicleBaker::rigSetUpTurn;
}

int CountNamed(const std::vector<ModelNode>& aNodes, const std::string& aPrefix) {
    return static_cast<int>(std::ranges::count_if(
        aNodes, [&](const ModelNode& aNode) { return aNode.name.starts_with(aPrefix); }));
}

}  // namespace

// The bodywork is built from the member, not the argument, which has been moved from. That works
// because recipe is declared before bodywork in the class.
VehicleBaker::VehicleBaker(Job& aJob, std::string aName, VehicleRecipe aRecipe)
    : job(aJob), name(std::move(aName)), recipe(Checked(std::move(aRecipe))), bodywork(recipe) {}

void VehicleBaker::Bake() {
    ModelNode root = BuildRoot();
    const Bounds bounds = root.Flattened().GetBounds();
    const Livery livery(bounds);
    Finish(root, livery);
    // Measured before an animal's rig is laid back below, so that length and height are those of
    // the standing animal.
    const Json facts = Facts(root);

    const std::string debrisAddress = "Prefabs/Debris/" + name + "Debris_Prefab";
    if (recipe.rig) {
        // Relies on BuildRoot putting the body first and BuildBody adding the rig last. The
        // carcass is made before the rig is turned for the set-up.
        ModelNode& rig = root.children.front().children.back();
        WriteModel(job, debrisAddress, {BuildCarcass(name, rig)});
        PrepareRigForSetUp(rig);
    } else {
        WriteModel(job, debrisAddress, {BuildWreck(name, recipe, bodywork.far)});
        WriteProxyAndShadow();
    }
    WriteModel(job, ModelAddress(name), {root});
    WriteSkins(livery, bounds);
    WriteEntries(job, name, facts);
}

ModelNode VehicleBaker::BuildRoot() const {
    ModelNode root{name + "_Prefab"};
    // The body has to stay the first child, because Bake and Facts fetch it by position.
    root.children = {BuildBody(), SmokeDummy(name, bodywork.near)};
    AddWheels(root);
    return root;
}

// Its mesh and its children are made in the vehicle's frame, and moved to the body's origin last.
ModelNode VehicleBaker::BuildBody() const {
    ModelNode body{
        .name = name, .position = bodyOrigin, .geometry = bodywork.near, .farGeometry = bodywork.far};
    body.children = WeaponDummies(name, recipe, bodywork.near);
    for (const ModelNode& dummy : LampAndNitroDummies(name, bodywork.near)) body.children.push_back(dummy);
    for (const NodeRecipe& part : recipe.parts) {
        ModelNode& built = body.children.emplace_back(Within(part.name, [&] { return BuildNode(part); }));
        // Each piece moves as a whole, so it may drop what it hides of itself.
        built.ForEach([](ModelNode& aNode, const Affine&) { DropHiddenFaces(aNode.geometry); });
    }

    // An animal shows only its skinned rig; the still body gives the game its bounds and mounting surface.
    if (recipe.rig) {
        body.children.push_back(BuildNode(*recipe.rig));
        body.renderer = {{"enabled", false}};
    }

    // The body node sits at bodyOrigin, so taking that away here leaves everything where it was: a
    // lamp at height 0.9 is stored at 0.4 and shows at 0.9 again. Deeper nodes follow their
    // parents and need no shift.
    body.geometry.Place(Placement(-bodyOrigin));
    body.farGeometry.Place(Placement(-bodyOrigin));
    for (ModelNode& child : body.children) child.position -= bodyOrigin;
    return body;
}

void VehicleBaker::AddWheels(ModelNode& aRoot) const {
    for (size_t i = 0; i < recipe.axles.size(); ++i) {
        const AxleRecipe& axle = recipe.axles[i];
        for (const bool isLeft : {true, false}) {
            ModelNode& wheel = aRoot.children.emplace_back();
            // The first axle gives "Wheel_LF" and "Wheel_RF" after the vehicle's name, the second
            // "Wheel_LB1" and "Wheel_RB1", and so on.
            wheel.name =
                fmt::format("{}Wheel_{}{}", name, isLeft ? 'L' : 'R', i == 0 ? "F" : fmt::format("B{}", i));
            // A wheel's middle is one radius up, which puts the tyre on the ground at height 0.
            wheel.position = {isLeft ? -axle.x : axle.x, axle.radius, axle.z};
            wheel.geometry = BuildWheel(recipe, axle);
            // It turns, so only its own creases may be baked in.
            BakeOcclusion(wheel.geometry, {.strength = 0.5f, .range = axle.radius * 0.4f, .rays = 12});
            // The recipe describes a right wheel, so the left one is its mirror image.
            wheel.geometry.Place(isLeft ? mirrorX : Affine{});
            if (axle.hidden) {
                // The node stays, as the axle still carries springs, but it is not drawn and gets
                // no far mesh.
                wheel.renderer = {{"enabled", false}};
            } else {
                wheel.farGeometry = BuildFarWheel(axle).Place(isLeft ? mirrorX : Affine{});
            }
        }
    }
}

void VehicleBaker::Finish(ModelNode& aRoot, const Livery& aLivery) const {
    // The near meshes are shaded by the whole model with its wheels, the far ones by the far
    // bodywork alone.
    const RayCaster occluders(aRoot.Flattened());
    const RayCaster farOccluders(bodywork.far);
    aRoot.ForEach([&](ModelNode& aNode, const Affine& aPlacement) {
        // Wheels were shaded in AddWheels already, without the body, whose shadow would otherwise
        // turn with them.
        if (!aNode.name.starts_with(name + "Wheel_")) {
            BakeOcclusion(aNode.geometry, occluders, occlusion, aPlacement);
            BakeOcclusion(aNode.farGeometry, farOccluders, occlusion, aPlacement);
        }
        if (!aNode.farGeometry.IsEmpty()) {
            // Uses the body's length for every node, so that the parts and wheels change to their
            // far meshes together: at 36 for a body 4 long.
            aNode.renderer["farDistance"] = Round(bodywork.near.GetBounds().Size().z * farDistancePerLength);
        }
        for (Geometry* geometry : {&aNode.geometry, &aNode.farGeometry}) {
            aLivery.Map(*geometry, PaintMaterial(), aPlacement);
            // The lamp and exhaust names have done their work by now, since the dummies were
            // placed from the bodywork while building the tree.
            geometry->RenameMaterial(VehicleMaterials::headLamp, "Glow")
                .RenameMaterial(VehicleMaterials::tailLamp, "Glow")
                .RenameMaterial(VehicleMaterials::exhaust, "Matte");
        }
    });
}

void VehicleBaker::WriteSkins(const Livery& aLivery, const Bounds& aBounds) {
    const auto skin = [&](size_t anIndex) {
        return fmt::format("Textures/Cars/Diffuse/{}Skin{}_Texture", name, anIndex + 1);
    };
    std::vector<StrokeRecipe> strokes = recipe.livery;
    // Weathering is added after the livery and so is painted over it, the same on every skin.
    for (const StrokeRecipe& stroke : Weathering(recipe, aBounds)) strokes.push_back(stroke);
    for (size_t i = 0; i < recipe.paints.size(); ++i)
        job.Write(skin(i) + ".png", aLivery.Paint(strokes, recipe.paints[i]));

    // Wear dulls the paint: the default 0.15 gives a gloss of about 0.52, and full wear 0.09. The
    // material starts out with the first skin, whose file is numbered 1.
    const Json material = {
        {"shader", "Paint"}, {"mainTexture", skin(0)}, {"gloss", paintGloss * (1.0f - recipe.wear * 0.85f)}};
    job.Write(PaintMaterial() + ".material", material.dump());
}

void VehicleBaker::WriteProxyAndShadow() {
    // Both are made from the bodywork in the vehicle's frame, not from the body node, whose mesh
    // has been shifted to its origin. The proxy needs just the far mesh.
    const Geometry proxy = BuildProxy(bodywork.far, recipe.axles);
    ModelNode holder{name};
    holder.children.push_back({.name = name + "Proxy", .geometry = proxy});
    WriteModel(job, "3D/Cars/" + name, {holder});
    job.Write("Textures/Cars/Shadow/" + name + "Shadow_Texture.png", PaintShadow(bodywork.near, proxy));
}

Json VehicleBaker::Facts(const ModelNode& aRoot) const {
    const ModelNode& body = aRoot.children.front();
    const Bounds bounds = aRoot.Flattened().GetBounds();
    Json facts = {
        {"name", name},
        {"length", bounds.Size().z},
        {"width", bounds.Size().x},
        {"height", bounds.Max().y},
        {"bodyHeight", body.position.y},
        {"waistHeight", proxyWaistHeight},
        {"wheels", recipe.axles.size() * 2},
        {"noWheels", std::ranges::any_of(recipe.axles, &AxleRecipe::hidden) || recipe.axles.empty()},
        {"skins", recipe.paints.size()},
        {"data", recipe.data}};
    for (const char* location : {"Front", "Rear", "Left", "Top"}) {
        // Counting the dummies in the model, and not the recipe's mounts, keeps the data in step
        // with what was built. The side mounts are counted on the left.
        facts["mounts"][location] = CountNamed(body.children, name + location + "Weapon");
    }
    return facts;
}

}  // namespace bake

/*
 * Rebuilds the garage's container stacks from the player's vehicles. Build() removes the old root,
 * makes a new one and hands each vehicle to BuildStack, which finds the vehicle's numbered anchor,
 * drops the stack to the ground and piles up a container per entry in the vehicle's mods. Letters
 * and turns come from a generator seeded with the vehicle's name, so the order of the draws
 * decides the look.
 */
#include "challenges/garage/Containers.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "foundation/extensions/TransformExtensions.h"
#include "vehicles/Vehicles.h"
#include "vehicles/records/VehicleData.h"

namespace {

constexpr LayerMask groundMask = 1;
constexpr float containerHeight = 6.707185f;
constexpr std::string_view letters = "ABCD";

// FNV-1a: the same name always gives the same stack.
uint64_t HashOf(std::string_view aName) {
    uint64_t hash = 14695981039346656037ull;
    for (const char c : aName) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

void BuildStack(const UserVehicles& aVehicle) {
    const int copies = static_cast<int>(aVehicle.mods.size());
    RandomSource random(HashOf(aVehicle.vehicleName));
    const int slot = Vehicles::Get(aVehicle.vehicleName).general.container;
    if (slot < 0) return;
    const Handle<SceneObject> anchor = Scene::Find("Container" + std::to_string(slot));
    if (!anchor) {
        Log::Error("[Containers] Build(). The garage has no Container{} for {}", slot, aVehicle.vehicleName);
        return;
    }
    const Handle<SceneObject> stack =
        SceneObject::Create(aVehicle.vehicleName + "Containers", Containers::parentObject);
    stack->SetPose(anchor->Position(), anchor->Rotation());
    // The ray starts 10 above the anchor and is 15 long, so it finds ground down to 5 below. On a
    // miss the stack keeps the anchor's height.
    if (const RayHit hit =
            Physics::RayCast(Ray(stack->Position() + Vector3::up * 10.0f, Vector3::down), 15.0f, groundMask))
        stack->SetPosition(hit.point);

    for (int i = 0; i < copies; ++i) {
        const char letter = letters[static_cast<size_t>(random.Int(0, 3))];
        std::string path = "Misc/Container";
        path += letter;
        path += "_Prefab";
        const Handle<SceneObject> container = Loader::LoadSceneObject(path);
        // Drawn before the check for a missing prefab, so that a skipped container does not shift
        // the draws of those above it.
        const int turn = random.Int(-700, 699);
        if (!container) continue;
        TransformExtensions::ResetToParent(container, stack);
        if (aVehicle.vehicleName == "Jester") container->SetLocalScale(Vector3{0.3f, 0.3f, 0.3f});
        container->SetLocalRotation(container->LocalRotation() *
                                    Quaternion::AngleAxis(90.0f, Vector3::right));
        // Counted from 0: at scale 1 the third container rises by 2 * 6.707185 = 13.41, at scale
        // 0.3 by 4.02.
        const float rise = container->LocalScale().y * containerHeight * static_cast<float>(i);
        container->SetPosition(container->Position() + container->Up() * rise);
        // Hundredths of a degree, so a container is twisted by at most 7 degrees either way.
        container->SetLocalRotation(container->LocalRotation() *
                                    Quaternion::AngleAxis(static_cast<float>(turn) * 0.01f, Vector3::up));
    }
}

}  // namespace

void Containers::Build() {
    if (const Handle<SceneObject> old = Scene::Find("_Containers")) old->DestroyNow();
    parentObject = SceneObject::Create("_Containers");
    for (const UserVehicles& vehicle : User::vehicles) BuildStack(vehicle);
}

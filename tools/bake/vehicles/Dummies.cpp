/*
 * Places the named empty nodes for weapons, lamps, nitro and smoke on a vehicle's body. The points
 * come from the recipe, from defaults that WithDefaults derives from hull, cabin and axles, or
 * from the bounds of the lamp and exhaust surfaces. Rays cast inwards then move them onto the
 * surface, so the body needs its shape and its material names before these functions run. A weapon
 * or smoke ray that misses raises an error, while a lamp or nitro point that finds nothing is used
 * where it is.
 */
#include "bake/vehicles/Dummies.h"

#include <cmath>

#include "bake/kit/RayCaster.h"
#include "bake/kit/ShapeBuilder.h"
#include "bake/vehicles/Hull.h"
#include "bake/vehicles/VehicleMaterials.h"
#include "engine/base/Error.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

constexpr float farOutside = 50.0f;
constexpr Vector3 pointingForward{90.0f, 0.0f, 0.0f};
constexpr Vector3 pointingDown{0.0f, 0.0f, 180.0f};
// A weapon looks along the vehicle with the dummy's -y as its up, so +y may not be the vehicle's forward.
constexpr Vector3 pointingForwardAndDown{135.0f, 0.0f, 0.0f};
constexpr float lampClearance = 0.08f;  // keeps a flare from being hidden by its own lamp
// Guns on the flanks are toed in to cross the middle this far ahead: parallel, they would pass either side of
// a car of the same width straight ahead.
constexpr float sideGunsMeet = 30.0f;

// The flank's roll, turned in about the vehicle's up axis towards the middle.
Vector3 ToedIn(float aRoll, Vector3 aPoint) {
    // The sign follows the side: a gun at x 0.9 turns by about -1.7 degrees and one at -0.9 by
    // about 1.7.
    return {0.0f, ToDegrees(std::atan2(-aPoint.x, sideGunsMeet)), aRoll};
}

Vector3 OnSurface(const RayCaster& aBody, Vector3 aPoint, Side aSide, const std::string& aPurpose) {
    // Starting far out makes the outermost surface the first one met, whatever lies behind it.
    const auto hit = aBody.Cast(aPoint + Outward(aSide) * farOutside, -Outward(aSide));
    if (!hit) Raise("mounts: {} misses the body", aPurpose);
    return hit->point;
}

// Fills in just what the recipe leaves unset. A front, side or rear list that is given but empty
// stays empty and yields no weapon there, whereas an empty special counts as unset. The defaults
// follow the first cabin and need two axles. Without a cabin nothing is filled in, so the recipe
// itself has to give special.
MountsRecipe WithDefaults(const VehicleRecipe& aRecipe) {
    MountsRecipe mounts = aRecipe.mounts;
    if (aRecipe.cabins.empty()) return mounts;
    const CabinRecipe& cabin = aRecipe.cabins.front();
    const Hull hull(aRecipe.hulls.at(cabin.hull), aRecipe.axles);
    // A little ahead of midway between the axles: with these at 1.3 and -1.2 the door is at 0.05 +
    // 0.1 = 0.15.
    const float door = (aRecipe.axles[0].z + aRecipe.axles[1].z) * 0.5f + 0.1f;
    const auto heightAt = [&](float aZ, float aShare) {
        return Lerp(hull.At(aZ).bottom, hull.At(aZ).top, aShare);
    };
    // What a pair means depends on the view: [x, z] from the top, [z, y] from the side and [x, y]
    // from the rear.
    if (!mounts.front) mounts.front = Outline{{0.0f, Lerp(cabin.base.y, hull.Front(), 0.45f)}};
    if (!mounts.side) mounts.side = Outline{{door, heightAt(door, 0.6f)}};
    if (!mounts.rear) mounts.rear = Outline{{0.0f, heightAt(hull.Rear(), 0.65f)}};
    if (mounts.special.empty()) mounts.special = {0.0f, (cabin.roof.x + cabin.roof.y) * 0.5f};
    return mounts;
}

// The middle of what a material covers on each side of the vehicle, or one place when the two are close.
std::vector<Vector3> PlacesOf(const Geometry& aBody, const char* aMaterial) {
    if (!aBody.surfaces.contains(aMaterial)) return {};
    std::optional<Bounds> left, right;
    for (const Triangle& triangle : aBody.surfaces.at(aMaterial)) {
        std::optional<Bounds>& side = Centroid(triangle).x < 0.0f ? left : right;
        if (!side) side = Bounds{triangle[0].position};
        for (const Vertex& vertex : triangle) side->Encapsulate(vertex.position);
    }
    if (!left || !right) return {(left ? left : right).value_or(Bounds{}).center};
    // Middles at x -0.1 and 0.1 merge into one at 0, while those at -0.6 and 0.6 both stay, the
    // left one first and so numbered 1.
    if (right->center.x - left->center.x < 0.3f) return {Lerp(left->center, right->center, 0.5f)};
    return {left->center, right->center};
}

}  // namespace

std::vector<ModelNode> WeaponDummies(const std::string& aVehicle, const VehicleRecipe& aRecipe,
                                     const Geometry& aBody) {
    const MountsRecipe mounts = WithDefaults(aRecipe);
    const RayCaster body(aBody);
    std::vector<ModelNode> dummies;
    // Numbers start again at 1 for each location. On the flanks only the roll of aRotation is
    // used, since ToedIn works out the rest from where the mount ended up.
    const auto add = [&](const char* aLocation, const Outline& aPlaces, Side aSide, Vector3 aRotation) {
        int number = 0;
        for (const Vector2& place : aPlaces) {
            const std::string name = fmt::format("{}{}Weapon{}_Dummy", aVehicle, aLocation, ++number);
            const Vector3 point = ViewFrom(aSide).TransformPoint({place.x, place.y, 0.0f});
            const Vector3 mount = OnSurface(body, point, aSide, name);
            const bool flank = aSide == Side::Left || aSide == Side::Right;
            dummies.push_back({name, mount, flank ? ToedIn(aRotation.z, mount) : aRotation});
        }
    };
    add("Front", mounts.front.value_or(Outline{}), Side::Top, pointingDown);
    add("Rear", mounts.rear.value_or(Outline{}), Side::Rear, pointingForwardAndDown);
    add("Left", mounts.side.value_or(Outline{}), Side::Left, {0.0f, 0.0f, -90.0f});
    add("Right", mounts.side.value_or(Outline{}), Side::Right, {0.0f, 0.0f, 90.0f});
    add("Top", mounts.top, Side::Top, pointingDown);

    const std::vector<float>& special = mounts.special;
    if (special.size() == 2) {
        add("Special", {{special[0], special[1]}}, Side::Top, pointingDown);
    } else if (special.size() == 3) {
        // Three values are the exact place, with no cast, so this weapon may stand clear of the
        // body. Its name is the one that add would give.
        dummies.push_back(
            {aVehicle + "SpecialWeapon1_Dummy", {special[0], special[1], special[2]}, pointingDown});
    } else {
        Raise("mounts.special: give [x, z] or [x, y, z]");
    }
    return dummies;
}

std::vector<ModelNode> LampAndNitroDummies(const std::string& aVehicle, const Geometry& aBody) {
    const RayCaster body(aBody);
    std::vector<ModelNode> dummies;
    const auto add = [&](const char* aKind, const std::vector<Vector3>& aPlaces, Side aSide) {
        int number = 0;
        for (Vector3 place : aPlaces) {
            const Vector3 outward = Outward(aSide);
            // The middle of a lamp's bounds may lie inside the lamp. The short ray looks no
            // further than 0.3 to either side of it, so that a distant part of the body is not
            // taken for the lamp.
            if (const auto hit = body.Cast(place + outward * 0.3f, -outward, 0.6f)) place = hit->point;
            dummies.push_back({fmt::format("{}{}{}_Dummy", aVehicle, aKind, ++number),
                               place + outward * lampClearance, pointingForward});
        }
    };
    const Bounds bounds = aBody.GetBounds();
    const std::vector<Vector3> exhausts = PlacesOf(aBody, VehicleMaterials::exhaust);
    add("FrontLight", PlacesOf(aBody, VehicleMaterials::headLamp), Side::Front);
    add("RearLight", PlacesOf(aBody, VehicleMaterials::tailLamp), Side::Rear);
    // A body without exhausts still gets one nitro place, low in the middle of the tail.
    add("Nitro",
        exhausts.empty() ? std::vector<Vector3>{{0.0f, bounds.center.y * 0.7f, bounds.Min().z}} : exhausts,
        Side::Rear);
    return dummies;
}

ModelNode SmokeDummy(const std::string& aVehicle, const Geometry& aBody) {
    // With the nose at z 2 the smoke rises at z 1.2. The height can stay 0 because the cast from
    // above finds it.
    const Vector3 overEngine{0.0f, 0.0f, aBody.GetBounds().Max().z * 0.6f};
    return {aVehicle + "Smoke_Dummy", OnSurface(RayCaster(aBody), overEngine, Side::Top, "the smoke")};
}

}  // namespace bake

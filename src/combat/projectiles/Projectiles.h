#pragma once

#include <string>
#include <vector>

#include "combat/damage/HitData.h"
#include "engine/scene/LayerMask.h"
#include "foundation/Layers.h"

class ProjectileScript;
struct RayHit;

// Launches projectiles by their key in the shared section "Projectiles" and keeps the list of those in
// flight.
class Projectiles {
public:
    static void Initialize();
    static void Reset();

    // None for an unknown type. Without a target, the object of the hit record is the target. Without a
    // sender it deals no damage.
    static Handle<ProjectileScript> AddProjectile(const std::string& aType, Vector3 aPosition,
                                                  Vector3 aDirection, const HitData& aHitData,
                                                  SceneObject* aTarget = nullptr,
                                                  SceneObject* aSender = nullptr);

    // A miss gives the empty record.
    static HitData RayCastHitToHitData(const RayHit& aHit);

    // The velocity that throws something from the source onto the end position, leaving at that elevation.
    static Vector3 CalculateBallisticVelocity(Vector3 anEndPosition, const SceneObject& aSource,
                                              float anAngle = 45.0f);
    // Wider than high, and not of unit length.
    static Vector3 SpreadDirection(Vector3 aDirection, float aVariance);
    // Degrees about x, so negative is upwards; 0 when the target is out of reach.
    static float GetAngleOfReach(Vector3 aSource, Vector3 aTarget, float aSpeed);
    static float GetLobAngle(Vector3 aSource, Vector3 aTarget, float aSpeed);

    // Gives the projectiles in flight a shape by which the free camera can pick them, or takes it away.
    static void FreeCameraSetup(bool aState);

    static constexpr int projectileLayer = Layers::Projectiles;
    static constexpr LayerMask projectileLayerMask = Layers::weaponMask;

    static inline std::vector<Handle<ProjectileScript>> allProjectiles;
    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;
};

#pragma once

#include "combat/damage/HitData.h"
#include "combat/projectiles/ProjectileData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Layers.h"

// A projectile in flight, and the base of every kind. By itself it flies straight, tests each frame's path
// with one ray and goes off at what it meets or when its life ends. The component is added to a pooled object
// at the launch and stripped when the object goes back, so nothing may use it after DestroyProjectile.
class ProjectileScript : public Behaviour {
public:
    enum class TrailType { Unknown, Particles, TrailRenderer };

    // Places it at the start, looking along the direction, and hangs its trail.
    virtual void Initialize(const ProjectileData& aProjectileData);
    // The target, which may be none, takes the direct damage and is spared the area damage.
    virtual void DoDamage(Vector3 aPosition, SceneObject* aTarget);
    void DestroyProjectile() { DestroyProjectile(false); }
    // Off the list of those in flight and back to the pool; harmless twice.
    virtual void DestroyProjectile(bool aDisperseEffect);

    ProjectileData data;
    bool destroyed = false;
    Handle<SceneObject> glow;  // the exhaust, where the trail hangs
    Handle<SceneObject> trail;
    bool trailAvailable = false;
    HitData hitData;
    LayerMask layerMask = Layers::weaponMask;

protected:
    // The projectile stands at its start and looks along its direction.
    virtual void InitializeSpecific() {}
    // In every frame that is not paused.
    virtual void Step();
    virtual void Explode();

    // Keeps the result in rayCastHit and hitObject. True when the ray met something other than the sender.
    bool Probe(Vector3 aDirection, float aLength);
    // The length of the ray that covers this frame's travel.
    float StepLength() const;
    // Goes off at a hit within this frame's travel, and says whether there was one.
    bool StrikeAhead(Vector3 aDirection);
    // Turns parallel to the ground below, without changing height. The ground's ray replaces the last hit.
    void FollowGround();
    // The end of a step: starts the trail and counts the life down. When that ends, it goes off at the
    // target.
    void Age(SceneObject* aTarget = nullptr);
    // The same without the trail: the position into the record, the life values and the count-down.
    void LifeStep(SceneObject* aTarget = nullptr);
    void StartTrail();
    void UpdateLifeValues();
    void CountDownLife(SceneObject* aTarget = nullptr);
    void MoveBy(Vector3 aWorldOffset);

    void DealDamage(Vector3 aPosition, SceneObject* aTarget);
    // Just off the surface that the latest ray met.
    Handle<SceneObject> CreateExplosion(Vector3 aFacing);
    // For a flight that may outlast the trail's own duration.
    void LoopTrail();
    // Once stuck to a host, a projectile must outlive it: when the host is about to go, or dies and is
    // hidden, the projectile lets go of it before the end of the frame, and then sees it gone.
    void WatchHost();
    bool HostGone() const;

    RayHit rayCastHit;
    bool hitResult = false;
    Handle<SceneObject> hitObject;
    Handle<SceneObject> host;
    float deltaTime = 0.0f;
    TrailType trailType = TrailType::Unknown;

private:
    void OnFrame() final;
    void OnDisable() override;
    void OnDestroy() override;
    void AttachTrail();
    void ReleaseTrail();

    bool trailActive = false;
    bool returned = false;
};

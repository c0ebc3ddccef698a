#pragma once

#include "combat/projectiles/ProjectileScript.h"
#include "engine/physics/Contact.h"

class AudioSource;
class RigidBody;

// A projectile that the physics engine moves or that lies where it fell. A contact only takes note; the blow
// comes in the next frame, at the first damageable object that was touched, which later contacts do not
// replace.
class PhysicalProjectileScript : public ProjectileScript, public ContactListener {
protected:
    // Goes off at the noted contact, and says whether it did.
    bool StrikeTagged();
    void Tag(const Contact& aContact);
    bool IsTarget(const SceneObject* anObject) const;
    Handle<RigidBody> AddBody(float aMass);
    void AddHull(const char* aPhysicMaterial);
    // Its own collider and the sender's pass through each other.
    void IgnoreSender();
    // Goes off at anything within reach straight above: what drives over it.
    bool StrikeAbove();

    bool taggedForDestruction = false;
    Vector3 collisionPoint;
    Handle<RigidBody> rigidBody;
    Handle<AudioSource> bump;
};

// A thrown barrel that rolls and bounces until it touches something that it can hurt.
class BarrelScript final : public PhysicalProjectileScript {
protected:
    void InitializeSpecific() override;
    void Step() override;

private:
    void OnContactBegin(const Contact& aContact) override;
};

// A lobbed grenade that bounces, sounding on every bounce, until it touches something that it can hurt.
class GrenadeScript final : public PhysicalProjectileScript {
protected:
    void InitializeSpecific() override;
    void Step() override;

private:
    void OnContactBegin(const Contact& aContact) override;

    Handle<SceneObject> grenade;
    Vector3 previousPosition;
};

// A spike thrown out of the back that goes off under whatever passes over it.
class CaltropScript final : public PhysicalProjectileScript {
public:
    void Initialize(const ProjectileData& aProjectileData) override;

protected:
    void Step() override;
    void Explode() override;

private:
    void OnContactBegin(const Contact& aContact) override;
};

// A mine that lies flat where it falls and waits.
class MineScript final : public PhysicalProjectileScript {
public:
    void Initialize(const ProjectileData& aProjectileData) override;

protected:
    void Step() override;
    void Explode() override;

private:
    void OnContactBegin(const Contact& aContact) override;
};

// A shell thrown on a parabola onto the point it was aimed at; it goes off at its first contact, with
// anything.
class MortarScript final : public PhysicalProjectileScript {
protected:
    void InitializeSpecific() override;
    void Step() override;

private:
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& aContact) override;

    Vector3 previousPosition;
};

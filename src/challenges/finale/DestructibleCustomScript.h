#pragma once

#include "challenges/destructibles/Breakable.h"
#include "engine/math/Quaternion.h"

class BossTurretScript;
class MeshRenderer;

// A target of the finale that breaks like track scenery but stays the finale's own: it keeps its authored
// body, collider, material and parent, and the destructibles' target queries never see it, so the auto-guns
// do not aim at a generator. The boss core's wreck lies in the core's rest pose, however the core had turned.
class DestructibleCustomScript : public Breakable {
public:
    void Initialize(DestructibleData aData);
    void Initialize(DestructibleData aData, Handle<SceneObject> aReferenceObject);
    void DestroyDestructible() override;
    // The boss core is armoured except while its turret is exposed, and takes every hit once that is gone.
    bool Damage(const DamageData& aDamageData) override;
    bool Die(const DamageData& aDamageData) override;

    Handle<SceneObject> referenceObject;  // whose bounds, place and mesh the explosion takes
    Handle<SceneObject> destroyedObject;  // the wreck of an exploding death with debris

private:
    void OnContactBegin(const Contact& aContact) override;
    void Explode() override;

    Handle<MeshRenderer> meshRenderer;
    bool isBossTurretCore = false;
    Handle<BossTurretScript> bossTurretScript;
    Quaternion bossTurretCoreSourceRotation;
};

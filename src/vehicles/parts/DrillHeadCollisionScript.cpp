#include "vehicles/parts/DrillHeadCollisionScript.h"

#include <cmath>

#include "combat/damage/Damage.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Audio.h"
#include "vehicles/VehicleScript.h"

void DrillHeadCollisionScript::Initialize(VehicleScript& aVehicleScript) {
    vehicleScript = &aVehicleScript;
    // The vehicle's parts script arms the head when it is added and again when the vehicle sets it up. A
    // second collider would not be kept clear of the car, and the frozen head would pin it where it stands.
    if (meshCollider) {
        KeepClearOfOwnCar();
        return;
    }
    SceneObject& head = Object();
    localPosition = head.LocalPosition();
    localRotation = head.LocalRotation();

    meshCollider = head.Add<MeshCollider>();
    meshCollider->SetConvex(true);
    if (const Handle<MeshRenderer> renderer = head.Get<MeshRenderer>()) meshCollider->SetMesh(renderer->mesh);
    KeepClearOfOwnCar();

    rigidBody = head.Add<RigidBody>();
    rigidBody->useGravity = false;
    rigidBody->SetLocks({true, true, true}, {true, true, true});

    bump = Audio::GetSFX3D("General/Bump", &head, 30.0f);
    if (bump) bump->minDistance = 0.0f;
}

void DrillHeadCollisionScript::KeepClearOfOwnCar() {
    // The engine forgets the pair whenever either collider stops running, as the car's does while it waits
    // to respawn, and cannot note it before both run: until it holds, the frozen head pins its own car.
    if (!meshCollider || !vehicleScript || !vehicleScript->data.collider) return;
    if (!Physics::IsCollisionIgnored(*meshCollider, *vehicleScript->data.collider))
        Physics::IgnoreCollision(*meshCollider, *vehicleScript->data.collider);
}

void DrillHeadCollisionScript::OnPhysicsStep() {
    if (!vehicleScript) return;
    KeepClearOfOwnCar();
    SceneObject& head = Object();
    head.SetLocalPosition(localPosition);
    head.SetLocalRotation(localRotation);
    const float step = Time::PhysicsStep() * vehicleScript->settings.currentSpeedPerc * speed * 60.0f;
    rotation = std::fmod(rotation + step, 360.0f);
    head.TurnBy({0.0f, 0.0f, rotation});
}

void DrillHeadCollisionScript::OnContactBegin(const Contact& aContact) {
    hitObject = aContact.object;
    if (bump) bump->Play();
    if (!hitObject || !vehicleScript || !hitObject->Get<IDamageable>()) return;
    Damage::Object(&vehicleScript->Object(), hitObject.Get(),
                   ContactDamage(vehicleScript->settings.currentSpeedPerc));
}

/*
 * Registers the physics components and ties the world to three stages of the frame: poses are set,
 * the world steps, and poses are set again for display.
 */
#include "engine/physics/PhysicsModule.h"

#include <utility>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Frame.h"

void InstallPhysics() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    ComponentRegistry::Add<RigidBody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
                           CharacterController, CharacterMotor>();
    // A blend of 1 puts the true poses back in place of interpolated ones.
    Frame::Attach(Frame::Stage::BeforePhysics, [] { PhysicsWorld::Get().ShowPoses(1.0f); });
    Frame::Attach(Frame::Stage::Simulate, [] { PhysicsWorld::Get().Step(Time::PhysicsStep()); });
    Frame::Attach(Frame::Stage::AfterPhysics, [] { PhysicsWorld::Get().ShowPoses(Time::PhysicsBlend()); });
}

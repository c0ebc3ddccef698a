#pragma once

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

// A world without gravity unless a test asks for it, and quick ways to put boxes and balls into it.
class PhysicsTest : public testing::Test {
public:
    PhysicsTest() {
        InstallPhysics();
        Physics::SetGravity(Vector3::zero);
    }

    static Handle<SceneObject> Box(std::string_view aName, Vector3 aPosition, Vector3 aSize,
                                   SceneObject* aParent = nullptr) {
        const Handle<SceneObject> object = SceneObject::Create(aName, aParent);
        object->SetPosition(aPosition);
        object->Add<BoxCollider>()->SetBox(Vector3::zero, aSize);
        return object;
    }

    static Handle<SceneObject> Ball(std::string_view aName, Vector3 aPosition, float aRadius,
                                    SceneObject* aParent = nullptr) {
        const Handle<SceneObject> object = SceneObject::Create(aName, aParent);
        object->SetPosition(aPosition);
        object->Add<SphereCollider>()->SetRadius(aRadius);
        return object;
    }

    // A body without drag or a spin cap, so that hand-worked numbers hold exactly.
    static Handle<RigidBody> Body(SceneObject& anObject, float aMass = 1.0f) {
        const Handle<RigidBody> body = anObject.Add<RigidBody>();
        body->SetMass(aMass);
        body->angularDrag = 0.0f;
        body->maxAngularVelocity = infinity;
        return body;
    }
};

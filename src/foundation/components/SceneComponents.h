#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/events/PointerEvent.h"

// Small behaviours that scenes and menus carry. No code calls them; their fields are set in the scene, and
// all motion goes by game time.

// Turns its object about the world's up axis.
class AutoRorate final : public Behaviour {
public:
    float rorate = 15.0f;  // degrees a second
    FIELDS(AutoRorate, rorate)

private:
    void OnFrame() override;
};

// Turns its object about its own down axis.
class RotateGO final : public Behaviour {
public:
    float speed = 10.0f;  // degrees a second
    FIELDS(RotateGO, speed)

private:
    void OnFrame() override;
};

// Turns its object about its own up axis.
class CameraRotator final : public Behaviour {
public:
    float speed = 0.0f;  // degrees a second
    FIELDS(CameraRotator, speed)

private:
    void OnFrame() override;
};

// Drives its body along the world's forward axis, whichever way the object faces.
class MovingObj final : public Behaviour {
public:
    Handle<RigidBody> rigid;
    float velocity = 20.0f;  // units a second
    FIELDS(MovingObj, velocity)

private:
    void OnStart() override;
    void OnFrame() override;
};

// Sets the physics step when it starts.
class PhysicsUpdateRate final : public Behaviour {
public:
    int updatesPerSecond = 60;
    FIELDS(PhysicsUpdateRate, updatesPerSecond)

private:
    void OnStart() override;
};

// Hands its object's drags and wheel turns to an outer scroll view, so that an inner list scrolls with it.
class FixScrollRect final : public Behaviour, public PointerHandler {
public:
    Handle<ScrollView> MainScroll;
    FIELDS(FixScrollRect, MainScroll)

    bool Takes(PointerEvent::Type aType) const override { return aType >= PointerEvent::Type::BeginDrag; }
    void OnPointer(const PointerEvent& anEvent) override;
};

// Logs the x of its object's anchored position every frame.
class Test final : public Behaviour {
private:
    void OnFrame() override;
};

// Logs a camera's set-up whenever the left mouse button is released.
class TestBug final : public Behaviour {
private:
    void OnFrame() override;
};

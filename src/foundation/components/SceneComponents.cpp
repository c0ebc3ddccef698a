/*
 * Holds the frame and start-up steps of the small behaviours. The turning ones scale their speed
 * by the frame time, so 15 degrees a second comes to 0.3 degrees in a frame of 0.02 s.
 */
#include "foundation/components/SceneComponents.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

void AutoRorate::OnFrame() {
    Vector3 angles = Object().EulerAngles();
    angles.y += rorate * Time::Delta();
    Object().SetEulerAngles(angles);
}

void RotateGO::OnFrame() {
    Object().TurnBy({0.0f, -speed * Time::Delta(), 0.0f});
}

void CameraRotator::OnFrame() {
    Object().TurnBy({0.0f, speed * Time::Delta(), 0.0f});
}

void MovingObj::OnStart() {
    rigid = Object().Get<RigidBody>();
}

void MovingObj::OnFrame() {
    // The whole velocity is replaced each frame, so whatever a collision or a fall added to it is
    // gone by the next one.
    if (rigid) rigid->SetVelocity(Vector3::forward * velocity);
}

void PhysicsUpdateRate::OnStart() {
    // Zero or less leaves the step alone, which also avoids dividing by zero; 60 gives a step of
    // 1/60 s.
    if (updatesPerSecond > 0) Time::SetPhysicsStep(1.0f / static_cast<float>(updatesPerSecond));
}

void FixScrollRect::OnPointer(const PointerEvent& anEvent) {
    if (MainScroll) MainScroll->OnPointer(anEvent);
}

void Test::OnFrame() {
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>())
        Log::Info("{}", rect->AnchoredPosition().x);
}

void TestBug::OnFrame() {
    if (!Input::Released(MouseButton::Left)) return;
    const std::vector<Handle<Camera>> cameras = Scene::FindAll<Camera>();
    if (cameras.empty()) return;
    // With several cameras, only the first one found is logged.
    const Camera& camera = *cameras.front();
    Log::Info("Camera....");
    Log::Info("Camera....{}", camera.Object().Name());
    Log::Info("Camera....fov{}", camera.fieldOfView);
    Log::Info("Camera....nf{}---{}", camera.nearPlane, camera.farPlane);
    Log::Info("Camera....de{}", camera.order);
}

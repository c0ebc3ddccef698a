#include "interface/tweens/KTweenTransforms.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

template <class T>
T Between(T aStart, T anEnd, float aFactor) {
    return aStart + (anEnd - aStart) * std::clamp(aFactor, 0.0f, 1.0f);
}

Color BetweenColors(Color aStart, Color anEnd, float aFactor) {
    const float f = std::clamp(aFactor, 0.0f, 1.0f);
    return {aStart.r + (anEnd.r - aStart.r) * f, aStart.g + (anEnd.g - aStart.g) * f,
            aStart.b + (anEnd.b - aStart.b) * f, aStart.a + (anEnd.a - aStart.a) * f};
}

}  // namespace

// Field of view

void KTweenFOV::SetValue() {
    const Handle<Camera> camera = Object().Get<Camera>();
    hasCamera = static_cast<bool>(camera);
    if (hasCamera) {
        value = camera->fieldOfView;
    } else {
        Log::Error("{} is missing a Camera, Tween requires Camera component to do it's job.",
                   Object().Name());
    }
    startFOV = from;
    endFOV = to;
}

void KTweenFOV::ChangeValue(float aFactor) {
    if (!hasCamera) return;
    value = Between(startFOV, endFOV, aFactor);
    ObjectType();
}

void KTweenFOV::ObjectType() {
    if (const Handle<Camera> camera = Object().Get<Camera>()) camera->fieldOfView = value;
}

void KTweenFOV::SetStartValue() {
    startFOV = value;
    endFOV = to;
}

void KTweenFOV::SetEndValue() {
    startFOV = from;
    endFOV = value;
}

// Transform

bool KTweenTransform::IsRect() const {
    return static_cast<bool>(Object().Get<RectTransform>());
}

KTweenTransform::Pose KTweenTransform::Read(const SceneObject& anObject) const {
    Pose pose;
    if (const Handle<RectTransform> rect = anObject.Get<RectTransform>(); rect && IsRect()) {
        const Vector2 anchored = rect->AnchoredPosition();
        pose.position = {anchored.x, anchored.y, anObject.LocalPosition().z};
        pose.size = rect->sizeDelta;
        pose.rotation = anObject.LocalEulerAngles();
    } else {
        pose.position = anObject.Position();
        pose.rotation = anObject.EulerAngles();
        pose.scale = anObject.LocalScale();
    }
    return pose;
}

void KTweenTransform::SetValue() {
    if (!from) from = &Object();
    if (!to) to = &Object();
    type = IsRect() ? "RectTransform" : "Transform";
    value = Read(Object());
    fromPose = Read(*from);
    toPose = Read(*to);
    startPose = fromPose;
    endPose = toPose;
}

void KTweenTransform::ChangeValue(float aFactor) {
    value.position = Between(startPose.position, endPose.position, aFactor);
    value.rotation = Between(startPose.rotation, endPose.rotation, aFactor);
    value.scale = Between(startPose.scale, endPose.scale, aFactor);
    value.size = Between(startPose.size, endPose.size, aFactor);
    ObjectType();
}

void KTweenTransform::ObjectType() {
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) {
        rect->SetAnchoredPosition({value.position.x, value.position.y});
        rect->sizeDelta = value.size;
        Object().SetLocalEulerAngles(value.rotation);
    } else {
        Object().SetPosition(value.position);
        Object().SetEulerAngles(value.rotation);
        Object().SetLocalScale(value.scale);
    }
}

void KTweenTransform::SetStartValue() {
    startPose = value;
    endPose = toPose;
}

void KTweenTransform::SetEndValue() {
    startPose = fromPose;
    endPose = value;
}

// Camera transform

KTweenTransformCamera::Lens KTweenTransformCamera::ReadLens(const SceneObject& anObject,
                                                            const Lens& aFallback,
                                                            const char* aMessage) const {
    const Handle<Camera> camera = anObject.Get<Camera>();
    if (!camera) {
        Log::Error("{}{}", aMessage, anObject.Name());
        return aFallback;
    }
    return {camera->background, camera->fieldOfView, camera->farPlane, camera->nearPlane};
}

void KTweenTransformCamera::SetValue() {
    KTweenTransform::SetValue();
    valueCam = ReadLens(Object(), Lens{}, "Missing Camera on ");
    fromLens = from.Get() == &Object() ? valueCam : ReadLens(*from, valueCam, "Camera missing on ");
    toLens = to.Get() == &Object() ? valueCam : ReadLens(*to, valueCam, "Camera missing on ");
    startLens = fromLens;
    endLens = toLens;
}

void KTweenTransformCamera::ChangeValue(float aFactor) {
    valueCam.background = BetweenColors(startLens.background, endLens.background, aFactor);
    valueCam.fieldOfView = Between(startLens.fieldOfView, endLens.fieldOfView, aFactor);
    valueCam.farPlane = Between(startLens.farPlane, endLens.farPlane, aFactor);
    valueCam.nearPlane = Between(startLens.nearPlane, endLens.nearPlane, aFactor);
    KTweenTransform::ChangeValue(aFactor);
}

void KTweenTransformCamera::ObjectType() {
    KTweenTransform::ObjectType();
    if (const Handle<Camera> camera = Object().Get<Camera>()) {
        camera->background = valueCam.background;
        camera->fieldOfView = valueCam.fieldOfView;
        camera->farPlane = valueCam.farPlane;
        camera->nearPlane = valueCam.nearPlane;
    }
}

void KTweenTransformCamera::SetStartValue() {
    KTweenTransform::SetStartValue();
    startLens = valueCam;
    endLens = toLens;
}

void KTweenTransformCamera::SetEndValue() {
    KTweenTransform::SetEndValue();
    startLens = fromLens;
    endLens = valueCam;
}

/*
 * Moves a camera's field of view, an object's pose, or a pose together with a camera's lens. For
 * poses and lenses, set-up reads the reference objects into a from/to pair and copies it to the
 * start/end pair that the motion uses. A curve position then gives the held value, which
 * `ObjectType` or `Write` puts on the object. The camera tween extends the hooks of the pose
 * tween, so the order of its base calls matters.
 */
#include "interface/tweens/KTweenTransforms.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

// Field of view

void KTweenFOV::SetValue() {
    hasCamera = static_cast<bool>(Object().Get<Camera>());
    if (!hasCamera) {
        Log::Error("{} is missing a Camera, Tween requires Camera component to do it's job.",
                   Object().Name());
    }
    KTweenValue::SetValue();
}

// Without a camera the value read is the one already held, and the motion is never applied.
float KTweenFOV::Read() {
    const Handle<Camera> camera = Object().Get<Camera>();
    return camera ? camera->fieldOfView : value;
}

void KTweenFOV::ChangeValue(float aFactor) {
    // The timer of `KTweener` still runs and ends the pass without a camera; just the value is
    // left alone.
    if (hasCamera) KTweenValue::ChangeValue(aFactor);
}

void KTweenFOV::Write() {
    if (const Handle<Camera> camera = Object().Get<Camera>()) camera->fieldOfView = value;
}

// Transform

bool KTweenTransform::IsRect() const {
    return static_cast<bool>(Object().Get<RectTransform>());
}

KTweenTransform::Pose KTweenTransform::Read(const SceneObject& anObject) const {
    Pose pose;
    // Anchored coordinates need a RectTransform on both this object and the tweened one, since
    // `ObjectType` picks its branch by the tweened object. A widget that serves as reference for a
    // plain object gives its world pose.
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
    // An unset reference becomes the object itself from here on, and is read with the pose it has
    // at each set-up.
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
    value = TweenBetweenFields(startPose, endPose, aFactor);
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
    // Taken from `toPose` because `SetEndValue` may have replaced `endPose` with a halfway pose;
    // the from/to pair keeps the full motion available.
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
    // Goes first, as it fills in an unset `from` or `to`, and both are dereferenced below.
    KTweenTransform::SetValue();
    valueCam = ReadLens(Object(), Lens{}, "Missing Camera on ");
    fromLens = from.Get() == &Object() ? valueCam : ReadLens(*from, valueCam, "Camera missing on ");
    toLens = to.Get() == &Object() ? valueCam : ReadLens(*to, valueCam, "Camera missing on ");
    startLens = fromLens;
    endLens = toLens;
}

void KTweenTransformCamera::ChangeValue(float aFactor) {
    // Computed before the base call, which ends in the overridden `ObjectType` and writes pose and
    // lens together; the other way round the lens would lag one step behind.
    valueCam = TweenBetweenFields(startLens, endLens, aFactor);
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

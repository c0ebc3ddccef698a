#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "interface/tweens/KTweenValue.h"

class Camera;
class RectTransform;

// The tweens that move a camera or a whole object. The reference objects are read once, when the tween is
// set up, so moving them afterwards changes nothing until it restarts.

// A camera's vertical field of view, in degrees. Without a camera on its object it logs an error and does
// nothing.
class KTweenFOV final : public KTweenValue<float> {
public:
    float from = 50.0f, startFOV = 50.0f, to = 0.0f, endFOV = 0.0f;
    std::string type;
    float value = 0.0f;
    bool hasCamera = false;
    DERIVED_FIELDS(KTweenFOV, KTweenValue<float>, from, to)

private:
    void SetValue() override;
    void ChangeValue(float aFactor) override;
    Slots Fields() override { return {from, to, startFOV, endFOV, value}; }
    float Read() override;
    void Write() override;
};

// Where an object stands between two reference objects, which default to its own: for an interface widget
// its anchored position, size and angles, otherwise its world position, angles and local scale.
class KTweenTransform : public KTweener {
public:
    struct Pose {
        Vector3 position, rotation, scale = Vector3::one;
        Vector2 size;
        FIELDS(Pose, position, rotation, scale, size)  // moved field by field
    };

    Handle<SceneObject> from, to;
    std::string type;
    DERIVED_FIELDS(KTweenTransform, KTweener, from, to)

    Pose fromPose, toPose, value;  // value: the pose last applied

protected:
    void SetValue() override;
    void ChangeValue(float aFactor) override;
    void ObjectType() override;
    void SetStartValue() override;
    void SetEndValue() override;

    Pose Read(const SceneObject& anObject) const;
    bool IsRect() const;

    Pose startPose, endPose;
};

// A camera flown between two reference cameras: their poses, and their background colour, field of view and
// clip planes.
class KTweenTransformCamera final : public KTweenTransform {
public:
    struct Lens {
        Color background = Color::black;
        float fieldOfView = 60.0f, farPlane = 3000.0f, nearPlane = 0.3f;
        FIELDS(Lens, background, fieldOfView, farPlane, nearPlane)  // moved field by field
    };

    Lens fromLens, toLens, valueCam;

private:
    void SetValue() override;
    void ChangeValue(float aFactor) override;
    void ObjectType() override;
    void SetStartValue() override;
    void SetEndValue() override;

    Lens ReadLens(const SceneObject& anObject, const Lens& aFallback, const char* aMessage) const;

    Lens startLens, endLens;
};

#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "interface/tweens/KTweenValue.h"

class RectTransform;

// The tweens that move one number, colour or vector of their object from `from` to `to`, and the blink that
// shows and hides it. The running value is kept in `value`; the motion runs between the start and end
// fields, which the play operations set from `from`, `to` and the present value. All but the alpha kind
// clamp the curve position to 0..1.

// The alpha of the object's graphic, and with `includeChildren` of every graphic on and below it. The fades
// watch `progress`, the last curve position applied: exactly 1 means a forward pass has ended.
class KTweenAlpha final : public KTweenValue<float> {
public:
    float from = 1.0f, startAlpha = 1.0f, to = 0.0f, endAlpha = 0.0f;
    bool includeChildren = true;
    std::string type;
    float value = 1.0f;
    float progress = 0.0f;
    DERIVED_FIELDS(KTweenAlpha, KTweenValue<float>, from, to, includeChildren)

private:
    void ChangeValue(float aFactor) override;
    Slots Fields() override { return {from, to, startAlpha, endAlpha, value}; }
    float Read() override;
    void Write() override;
};

// The red, green and blue of the graphics; their alpha is left to an alpha tween.
class KTweenColor final : public KTweenValue<Color> {
public:
    Color from = Color::white, startColor = Color::white, to = Color::white, endColor = Color::white;
    bool includeChildren = true;
    std::string type;
    Color value = Color::white;
    DERIVED_FIELDS(KTweenColor, KTweenValue<Color>, from, to, includeChildren)

private:
    Slots Fields() override { return {from, to, startColor, endColor, value}; }
    Color Read() override;
    void Write() override;
};

// Shows and hides the graphics: `from` seconds on, `to` seconds off, `count` times (-1 for ever). The curve
// is not used.
class KTweenBlink final : public KTweener {
public:
    float from = 0.5f, onTime = 0.5f, to = 0.75f, offTime = 0.75f;
    int count = -1;
    int blinkTimes = -1;
    bool deactivateWhenDone = false;  // ends hidden rather than shown
    bool includeChildren = true;
    std::string type;
    bool value = true;
    DERIVED_FIELDS(KTweenBlink, KTweener, from, to, count, deactivateWhenDone, includeChildren)

private:
    void SetValue() override;
    void ChangeValue(float aFactor) override;
    void ObjectType() override;
    void SetStartValue() override { from = 0.0f; }
    void SetEndValue() override { to = 0.0f; }
};

// The anchored position. It reads the object's position, so `relativeToObject` works only where the anchors
// above are centred.
class KTweenPosition final : public KTweenValue<Vector3> {
public:
    Vector3 from, startPosition, to, endPosition;
    bool relativeToObject = false;
    std::string type;
    Vector3 value;
    DERIVED_FIELDS(KTweenPosition, KTweenValue<Vector3>, from, to, relativeToObject)

private:
    void SetValue() override;
    Slots Fields() override { return {from, to, startPosition, endPosition, value}; }
    Vector3 Read() override;
    void Write() override;
};

// The local Euler angles, component by component, with no wrapping.
class KTweenRotation final : public KTweenValue<Vector3> {
public:
    Vector3 from, startRotation, to, endRotation;
    std::string type;
    Vector3 value;
    DERIVED_FIELDS(KTweenRotation, KTweenValue<Vector3>, from, to)

private:
    Slots Fields() override { return {from, to, startRotation, endRotation, value}; }
    Vector3 Read() override;
    void Write() override;
};

class KTweenScale final : public KTweenValue<Vector3> {
public:
    Vector3 from = Vector3::one, startScale = Vector3::one, to = Vector3::one, endScale = Vector3::one;
    std::string type;
    Vector3 value = Vector3::one;
    DERIVED_FIELDS(KTweenScale, KTweenValue<Vector3>, from, to)

private:
    Slots Fields() override { return {from, to, startScale, endScale, value}; }
    Vector3 Read() override;
    void Write() override;
};

// The rectangle's size.
class KTweenSize final : public KTweenValue<Vector2> {
public:
    Vector2 from{100.0f, 100.0f}, startSize{100.0f, 100.0f}, to, endSize;
    std::string type;
    Vector2 value;
    DERIVED_FIELDS(KTweenSize, KTweenValue<Vector2>, from, to)

private:
    Slots Fields() override { return {from, to, startSize, endSize, value}; }
    Vector2 Read() override;
    void Write() override;
};

// One side of the rectangle's size; the other is kept.
class KTweenWidth final : public KTweenValue<float> {
public:
    float from = 100.0f, startWidth = 100.0f, to = 0.0f, endWidth = 0.0f;
    std::string type;
    float value = 0.0f;
    DERIVED_FIELDS(KTweenWidth, KTweenValue<float>, from, to)

private:
    Slots Fields() override { return {from, to, startWidth, endWidth, value}; }
    float Read() override;
    void Write() override;
};

class KTweenHeight final : public KTweenValue<float> {
public:
    float from = 100.0f, startHeight = 100.0f, to = 0.0f, endHeight = 0.0f;
    std::string type;
    float value = 0.0f;
    DERIVED_FIELDS(KTweenHeight, KTweenValue<float>, from, to)

private:
    Slots Fields() override { return {from, to, startHeight, endHeight, value}; }
    float Read() override;
    void Write() override;
};

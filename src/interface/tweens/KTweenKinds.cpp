#include "interface/tweens/KTweenKinds.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

template <class T>
T Between(T aStart, T anEnd, float aFactor) {
    return aStart + (anEnd - aStart) * std::clamp(aFactor, 0.0f, 1.0f);
}

}  // namespace

// The standard kinds differ only in what they read and write, so each one's five hooks have one shape.
#define STANDARD_TWEEN_HOOKS(Kind, Start, End, ReadExpression, WriteStatement) \
    void Kind::SetValue() {                                                    \
        value = ReadExpression;                                                \
        Start = from;                                                          \
        End = to;                                                              \
    }                                                                          \
    void Kind::ChangeValue(float aFactor) {                                    \
        value = Between(Start, End, aFactor);                                  \
        ObjectType();                                                          \
    }                                                                          \
    void Kind::ObjectType() {                                                  \
        WriteStatement;                                                        \
    }                                                                          \
    void Kind::SetStartValue() {                                               \
        Start = value;                                                         \
        End = to;                                                              \
    }                                                                          \
    void Kind::SetEndValue() {                                                 \
        Start = from;                                                          \
        End = value;                                                           \
    }

STANDARD_TWEEN_HOOKS(KTweenRotation, startRotation, endRotation, Object().LocalEulerAngles(),
                     Object().SetLocalEulerAngles(value))
STANDARD_TWEEN_HOOKS(KTweenScale, startScale, endScale, Object().LocalScale(), Object().SetLocalScale(value))

#define RECT_TWEEN_HOOKS(Kind, Start, End, ReadExpression, WriteStatement) \
    STANDARD_TWEEN_HOOKS(                                                  \
        Kind, Start, End, ReadExpression,                                  \
        if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) { WriteStatement; })

namespace {
Vector2 RectSize(const SceneObject& anObject) {
    const Handle<RectTransform> rect = anObject.Get<RectTransform>();
    return rect ? rect->sizeDelta : Vector2{};
}
}  // namespace

RECT_TWEEN_HOOKS(KTweenSize, startSize, endSize, RectSize(Object()), rect->sizeDelta = value)
RECT_TWEEN_HOOKS(KTweenWidth, startWidth, endWidth, RectSize(Object()).x, rect->sizeDelta.x = value)
RECT_TWEEN_HOOKS(KTweenHeight, startHeight, endHeight, RectSize(Object()).y, rect->sizeDelta.y = value)

// Alpha

void KTweenAlpha::SetValue() {
    const Handle<Graphic> graphic = FindGraphic(type);
    value = graphic ? graphic->color.a : 1.0f;
    startAlpha = from;
    endAlpha = to;
}

void KTweenAlpha::ChangeValue(float aFactor) {
    // Only the bottom is clamped: a curve that overshoots may take the alpha past its end.
    value = startAlpha + std::max(aFactor, 0.0f) * (endAlpha - startAlpha);
    progress = aFactor;
    ObjectType();
}

void KTweenAlpha::ObjectType() {
    for (const Handle<Graphic>& graphic : Graphics(includeChildren)) graphic->color.a = value;
}

void KTweenAlpha::SetStartValue() {
    startAlpha = value;
    endAlpha = to;
}

void KTweenAlpha::SetEndValue() {
    startAlpha = from;
    endAlpha = value;
}

// Colour

void KTweenColor::SetValue() {
    const Handle<Graphic> graphic = FindGraphic(type);
    value = graphic ? graphic->color : Color::white;
    startColor = from;
    endColor = to;
}

void KTweenColor::ChangeValue(float aFactor) {
    value = Between(startColor, endColor, aFactor);
    ObjectType();
}

void KTweenColor::ObjectType() {
    for (const Handle<Graphic>& graphic : Graphics(includeChildren)) {
        graphic->color = {value.r, value.g, value.b, graphic->color.a};
    }
}

void KTweenColor::SetStartValue() {
    startColor = value;
    endColor = to;
}

void KTweenColor::SetEndValue() {
    startColor = from;
    endColor = value;
}

// Blink

void KTweenBlink::SetValue() {
    const Handle<Graphic> graphic = FindGraphic(type);
    value = graphic ? graphic->IsEnabled() : true;
    onTime = from;
    offTime = to;
    duration = from + to;
    blinkTimes = count;
}

void KTweenBlink::ChangeValue(float /*aFactor*/) {
    if (!playing) return;
    const float step = std::min(Time::UnscaledDelta(), maxStep);
    float& phase = value ? onTime : offTime;
    phase -= step;
    if (phase > 0.0f) return;
    const bool wasShown = value;
    value = !value;
    if (blinkTimes == 0) {
        playing = false;
        value = !deactivateWhenDone;
    } else if (wasShown && blinkTimes > 0) {
        --blinkTimes;
    }
    (wasShown ? onTime : offTime) = wasShown ? from : to;
    // Restarting the pass at every toggle keeps the base step running while each phase is shorter.
    tweenTimer = 0.0f;
    ObjectType();
}

void KTweenBlink::ObjectType() {
    for (const Handle<Graphic>& graphic : Graphics(includeChildren)) graphic->SetEnabled(value);
}

// Position

void KTweenPosition::SetValue() {
    value = Object().Position();
    startPosition = relativeToObject ? from + value : from;
    endPosition = relativeToObject ? to + value : to;
}

void KTweenPosition::ChangeValue(float aFactor) {
    value = Between(startPosition, endPosition, aFactor);
    ObjectType();
}

void KTweenPosition::ObjectType() {
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) {
        rect->SetAnchoredPosition({value.x, value.y});
    }
}

void KTweenPosition::SetStartValue() {
    startPosition = value;
    endPosition = to;
}

void KTweenPosition::SetEndValue() {
    startPosition = from;
    endPosition = value;
}

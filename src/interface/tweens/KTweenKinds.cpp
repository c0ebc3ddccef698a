/*
 * Supplies each tween kind with its way of reading the present value from the object and writing
 * the running one back, while the base class drives the motion. The blink differs: it keeps its
 * own two countdowns and ignores the curve.
 */
#include "interface/tweens/KTweenKinds.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

Vector2 RectSize(const SceneObject& anObject) {
    const Handle<RectTransform> rect = anObject.Get<RectTransform>();
    return rect ? rect->sizeDelta : Vector2{};
}

}  // namespace

// Alpha

float KTweenAlpha::Read() {
    const Handle<Graphic> graphic = FindGraphic(type);
    return graphic ? graphic->color.a : 1.0f;
}

void KTweenAlpha::ChangeValue(float aFactor) {
    // Only the bottom is clamped: a curve that overshoots may take the alpha past its end.
    value = startAlpha + std::max(aFactor, 0.0f) * (endAlpha - startAlpha);
    // Stores the factor unclamped: at -0.1 the alpha stays at its start, but progress is -0.1.
    progress = aFactor;
    ObjectType();
}

void KTweenAlpha::Write() {
    for (const Handle<Graphic>& graphic : Graphics(includeChildren)) graphic->color.a = value;
}

// Colour

Color KTweenColor::Read() {
    const Handle<Graphic> graphic = FindGraphic(type);
    return graphic ? graphic->color : Color::white;
}

void KTweenColor::Write() {
    for (const Handle<Graphic>& graphic : Graphics(includeChildren)) {
        graphic->color = {value.r, value.g, value.b, graphic->color.a};
    }
}

// Blink

void KTweenBlink::SetValue() {
    const Handle<Graphic> graphic = FindGraphic(type);
    // Starts from what is on screen, so graphics that are hidden now begin with the off phase.
    value = graphic ? graphic->IsEnabled() : true;
    onTime = from;
    offTime = to;
    // A pass covers both phases, 0.5 + 0.75 = 1.25 seconds by default, so it outlasts either one.
    duration = from + to;
    blinkTimes = count;
}

void KTweenBlink::ChangeValue(float /*aFactor*/) {
    if (!playing) return;
    // The cap keeps one long frame from using up a whole phase.
    const float step = std::min(Time::UnscaledDelta(), maxStep);
    float& phase = value ? onTime : offTime;
    phase -= step;
    if (phase > 0.0f) return;
    const bool wasShown = value;
    value = !value;
    // With a count of 1 and the graphics shown, the first toggle hides them and lowers the count
    // to 0; the second ends the blink here. A count of -1 never reaches 0.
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

Vector3 KTweenPosition::Read() {
    return Object().Position();
}

void KTweenPosition::SetValue() {
    // The base step comes first, as the shift below builds on its fields: a start of 0 and an end
    // of 10 with a value of 100 become 100 and 110.
    KTweenValue::SetValue();
    if (!relativeToObject) return;
    startPosition += value;
    endPosition += value;
}

void KTweenPosition::Write() {
    // Only x and y are used; an object without a rectangle stays where it is.
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) {
        rect->SetAnchoredPosition({value.x, value.y});
    }
}

// Rotation and scale

Vector3 KTweenRotation::Read() {
    return Object().LocalEulerAngles();
}

void KTweenRotation::Write() {
    Object().SetLocalEulerAngles(value);
}

Vector3 KTweenScale::Read() {
    return Object().LocalScale();
}

void KTweenScale::Write() {
    Object().SetLocalScale(value);
}

// The rectangle's size; an object without a rectangle reads zero and takes nothing.

Vector2 KTweenSize::Read() {
    return RectSize(Object());
}

void KTweenSize::Write() {
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) rect->sizeDelta = value;
}

float KTweenWidth::Read() {
    return RectSize(Object()).x;
}

void KTweenWidth::Write() {
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) rect->sizeDelta.x = value;
}

float KTweenHeight::Read() {
    return RectSize(Object()).y;
}

void KTweenHeight::Write() {
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>()) rect->sizeDelta.y = value;
}

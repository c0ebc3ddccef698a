/*
 * Runs the clock of a tween and turns it into calls to the value hooks. `OnFrame` counts the delay
 * up to 0, then moves `tweenTimer` between 0 and `duration` and passes the evaluated curve to
 * `ChangeValue`. Leaving that range hands over to `EndPass`, which stops, restarts or turns the
 * motion round. The play operations set direction, timer and start or end value as needed, and the
 * next frames do the rest.
 */
#include "interface/tweens/KTweener.h"

#include <algorithm>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

void KTweener::OnEnable() {
    if (!resetAndPlayOnEnable) return;
    SetValue();
    playing = false;
    ChangeValue(0.0f);
    playing = true;
    tweenTimer = -startDelay;
}

void KTweener::OnStart() {
    SetValue();
    if (reverse != -1) {
        startDelay = std::abs(startDelay);
        tweenTimer = -startDelay;
    }
}

void KTweener::OnFrame() {
    if (!ignoreTimescale && Time::Scale() < 1.0f) return;
    if (!playing) return;
    const float step = std::min(Time::UnscaledDelta(), maxStep);
    if (tweenTimer < 0.0f) {
        tweenTimer = std::min(tweenTimer + step, 0.0f);
        return;
    }
    if (duration == 0.0f) ChangeValue(Backwards() ? 0.0f : 1.0f);
    // A zero duration returns here, before the division below, because the timer is 0 or more by
    // now.
    if (tweenTimer >= duration) return;
    tweenTimer += Backwards() ? -step : step;
    ChangeValue(animationCurve.Evaluate(tweenTimer / duration));
    if (tweenTimer >= 0.0f && tweenTimer < duration) return;
    EndPass();
}

void KTweener::EndPass() {
    switch (playStyle) {
        case Style::Once:
            playing = false;
            tweenTimer = duration;
            SetEnabled(false);
            break;
        // A backwards pass starts just short of the end, as a timer at `duration` would make
        // `OnFrame` return without moving: a duration of 1 gives 0.99.
        case Style::Loop: tweenTimer = Backwards() ? duration - reverseEnd : 0.0f; break;
        case Style::PingPong:
            reverse = reverse == 0 ? -1 : -reverse;
            // Below the start the timer stays negative, and the delay counting brings it back to 0.
            if (tweenTimer >= duration) tweenTimer = duration - reverseEnd;
            break;
    }
}

void KTweener::ResetToBegin() {
    // Set to 0 rather than below it, so the start delay is skipped; the motion sets out from the
    // value last applied.
    tweenTimer = 0.0f;
    reverse = 0;
    playing = true;
    SetStartValue();
}

void KTweener::Play() {
    playing = true;
    SetStartValue();
}

void KTweener::PlayForward() {
    ResetToBegin();
}

void KTweener::PlayReverse() {
    playing = true;
    reverse = -1;
    tweenTimer = duration - reverseEnd;
    SetEndValue();
}

void KTweener::PlayBack() {
    if (Backwards()) {
        PlayForward();
    } else {
        PlayReverse();
    }
}

void KTweener::Sample(float aFactor) {
    playing = false;
    ChangeValue(aFactor);
}

Handle<Graphic> KTweener::FindGraphic(std::string& aType) const {
    if (const Handle<UiImage> image = Object().Get<UiImage>()) {
        aType = "Image";
        return image;
    }
    if (const Handle<UiRawImage> raw = Object().Get<UiRawImage>()) {
        aType = "RawImage";
        return raw;
    }
    if (const Handle<UiText> text = Object().Get<UiText>()) {
        aType = "Text";
        return text;
    }
    return nullptr;
}

std::vector<Handle<Graphic>> KTweener::Graphics(bool anIncludeChildren) const {
    if (anIncludeChildren) return Object().GetAllInChildren<Graphic>();
    std::string type;
    const Handle<Graphic> graphic = FindGraphic(type);
    if (!graphic) return {};
    return {graphic};
}

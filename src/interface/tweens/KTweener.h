#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Behaviour.h"

class Graphic;

// The timing shared by every tween of the interface: a pass of `duration` seconds after a start delay,
// shaped by a curve, played once, looped or bounced, forwards or backwards. A kind reads and writes one
// property of its object through the hooks. Tweens step in unscaled time, at most 0.2 s a frame, so a
// page keeps moving while the game is paused; a tween that does not ignore the time scale stands still
// whenever it is below 1.
//
// Enabling the component restarts it from its start value. A pass played once ends with the component
// disabling itself, which is how callers know that it has run.
class KTweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };
    NESTED_ENUM_NAMES(Style, Once, Loop, PingPong)

    static constexpr float maxStep = 0.2f;      // seconds: a long frame advances a tween by no more
    static constexpr float reverseEnd = 0.01f;  // a backwards pass starts this far before the end

    void ResetToBegin();
    void Stop() { playing = false; }
    void Play();
    void PlayForward();
    void PlayReverse();
    void PlayBack();
    // Shows one curve position and stops there.
    void Sample(float aFactor);
    void SetPlayStyle(Style aStyle) { playStyle = aStyle; }
    void SetActive(bool aState) { SetEnabled(aState); }

    bool tweenerVisible = true;
    Style playStyle = Style::Once;
    Curve animationCurve{{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}}};
    float duration = 1.0f;
    float startDelay = 0.0f;
    bool ignoreTimescale = true;
    float tweenTimer = 0.0f;  // negative while the delay runs
    int reverse = 0;          // -1 plays backwards
    bool playing = true;
    bool resetAndPlayOnEnable = true;
    FIELDS(KTweener, tweenerVisible, playStyle, animationCurve, duration, startDelay, ignoreTimescale,
           tweenTimer, reverse, playing, resetAndPlayOnEnable)

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    // Reads the object's present value and sets the motion's start and end.
    virtual void SetValue() {}
    // Computes the value at a curve position and applies it.
    virtual void ChangeValue(float /*aFactor*/) {}
    virtual void ObjectType() {}
    virtual void SetStartValue() {}
    virtual void SetEndValue() {}

    // The image, raw image or text of the object, in that order, with the kind's name for `type`.
    Handle<Graphic> FindGraphic(std::string& aType) const;
    // That graphic, or with `anIncludeChildren` every graphic on the object and its active descendants.
    std::vector<Handle<Graphic>> Graphics(bool anIncludeChildren) const;

private:
    bool Backwards() const { return reverse == -1; }
    void EndPass();
};

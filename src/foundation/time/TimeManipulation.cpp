#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/TimeLord.h"

// The target pace is always measured from normal speed. Measuring it from the scale at creation would leave a
// step ten times too long after easing back from 0.1 to 1, and would divide by zero in a pause.
TimeManipulation::TimeManipulation(float aTargetTimeScale, float aDuration, TimeLord::EaseTypes anEaseType)
    : current{Time::Scale(), Time::PhysicsStep(), Time::MaxFrameTime()},
      target{aTargetTimeScale, TimeLord::sourceFixedDeltaTime * aTargetTimeScale / TimeLord::sourceTimeScale,
             TimeLord::sourceMaximumDeltaTime * aTargetTimeScale / TimeLord::sourceTimeScale},
      sourceDuration(aDuration),
      easeType(anEaseType) {}

void TimeManipulation::Update(float anUnscaledDeltaTime) {
    delay = std::max(0.0f, delay - anUnscaledDeltaTime);
    if (delay > 0.0f) return;

    duration = std::min(sourceDuration, duration + anUnscaledDeltaTime);
    const float progress = duration / sourceDuration;
    constexpr float quarterTurn = std::numbers::pi_v<float> / 2.0f;
    float eased = progress;
    if (easeType == TimeLord::EaseTypes::In) eased = 1.0f - std::cos(progress * quarterTurn);
    if (easeType == TimeLord::EaseTypes::Out) eased = std::sin(progress * quarterTurn);
    const float blend = std::clamp(eased, 0.0f, 1.0f);

    // The end values exactly, once the change is complete.
    const auto between = [blend](float aFrom, float aTo) {
        return blend >= 1.0f ? aTo : aFrom + (aTo - aFrom) * blend;
    };
    Time::SetScale(between(current.timeScale, target.timeScale));
    Time::SetPhysicsStep(between(current.fixedDeltaTime, target.fixedDeltaTime));
    Time::SetMaxFrameTime(between(current.maximumDeltaTime, target.maximumDeltaTime));

    if (progress >= 1.0f) TimeLord::DeRegisterTimeManipulation(*this);
}

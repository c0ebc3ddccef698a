/*
 * Counts each step down through its delay, interval and duration, and drops it when its amount is
 * spent. The constructor registers the blinker with TimeLord, and DestroyBlinker() or the
 * destructor takes it off once, guarded by `active`.
 */
#include "combat/effects/Blinker.h"

#include "foundation/TimeLord.h"

Blinker::Blinker(const BlinkerTemplates::Template& aTemplate)
    : autoUpdate(aTemplate.autoUpdate),
      useUnscaledDeltaTime(aTemplate.useUnscaledDeltaTime),
      startDelay(aTemplate.startDelay),
      blinkData(aTemplate.list) {
    totalTime = GetTotalTime();
    TimeLord::RegisterBlinker(*this);
}

Blinker::~Blinker() {
    if (active) TimeLord::DeRegisterBlinker(*this);
}

float Blinker::GetTotalTime() const {
    float total = startDelay;
    // A step of interval 0.5 and amount 4 adds 2; its delay and duration are not counted.
    for (const BlinkData& step : blinkData) total += step.interval * static_cast<float>(step.amount);
    return total;
}

void Blinker::Update() {
    if (!active || blinkData.empty()) return;
    const float deltaTime = useUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    startDelay = std::max(startDelay - deltaTime, 0.0f);
    if (startDelay > 0.0f) return;

    BlinkData& step = blinkData.front();
    step.delay = std::max(step.delay - deltaTime, 0.0f);
    if (step.delay > 0.0f) return;
    // The interval runs on during a blink, so that blinks start at a steady beat.
    step.interval = std::max(step.interval - deltaTime, 0.0f);
    if (step.interval <= 0.0f) {
        step.state = true;
        step.interval = step.sourceInterval;
    } else if (!step.state) {
        return;
    }
    step.duration = std::max(step.duration - deltaTime, 0.0f);
    if (step.duration > 0.0f) return;
    EndBlink();
}

void Blinker::EndBlink() {
    BlinkData& step = blinkData.front();
    step.state = false;
    step.duration = step.sourceDuration;
    // Only a count that passes 1 ends the step, so an amount starting at 0 keeps blinking until
    // DestroyBlinker().
    const int before = step.amount--;
    if (before != 1) return;
    // `step` refers to the erased element and must not be used after this.
    blinkData.erase(blinkData.begin());
    if (blinkData.empty()) DestroyBlinker();
}

void Blinker::DestroyBlinker() {
    if (!active) return;
    active = false;
    TimeLord::DeRegisterBlinker(*this);
}

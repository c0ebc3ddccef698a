/*
 * Advances the game's clocks once a frame and deals out the physics steps that are due. BeginFrame
 * scales and caps the real time and adds it to a backlog, from which each successful
 * TakePhysicsStep removes one step. PhysicsBlend measures what is left, so it is meant to be read
 * after the steps.
 */
#include "engine/scene/Time.h"

#include <ctime>

#include "engine/math/Math.h"

namespace {

// Keeps the step above zero, since PhysicsBlend divides by it and TakePhysicsStep must use up the
// backlog.
constexpr float shortestStep = 1e-4f;

std::function<LocalDateTime()> calendar;

LocalDateTime FromParts(const std::tm& aParts) {
    return {aParts.tm_year + 1900, aParts.tm_mon + 1, aParts.tm_mday,
            aParts.tm_hour,        aParts.tm_min,     aParts.tm_sec};
}

}  // namespace

int64_t LocalDateTime::ToSeconds() const {
    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900};
    // Reads the fields as UTC, so no daylight saving shifts them, and carries excess over: January
    // 32 counts as February 1.
    return timegm(&parts);
}

LocalDateTime LocalDateTime::FromSeconds(int64_t aSeconds) {
    const std::time_t seconds = aSeconds;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return FromParts(parts);
}

void Time::SetScale(float aScale) {
    scale = std::max(0.0f, aScale);
}

void Time::SetPhysicsStep(float aSeconds) {
    physicsStep = std::max(shortestStep, aSeconds);
}

void Time::SetMaxFrameTime(float aSeconds) {
    maxFrameTime = std::max(shortestStep, aSeconds);
}

float Time::PhysicsBlend() {
    return Clamp01(static_cast<float>(unsimulated / physicsStep));
}

LocalDateTime Time::LocalNow() {
    if (calendar) return calendar();
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return FromParts(parts);
}

void Time::SetCalendar(std::function<LocalDateTime()> aCalendar) {
    calendar = std::move(aCalendar);
}

void Time::BeginFrame(float aRealSeconds) {
    constexpr float smoothing = 0.2f;
    ++frameCount;
    unscaledDelta = aRealSeconds;
    // With the defaults a hitch of 1 s passes only 1/3 s, or 20 physics steps. The cap gives way
    // to a longer physics step, so one frame can still fill it.
    delta = std::min(aRealSeconds * scale, std::max(maxFrameTime, physicsStep));
    // Zero means no history: the first frame and the first after a pause start from their own
    // delta instead of creeping up.
    smoothDelta = smoothDelta == 0.0f || delta == 0.0f ? delta : Lerp(smoothDelta, delta, smoothing);
    realTime += aRealSeconds;
    gameTime += delta;
    unsimulated += delta;
}

bool Time::TakePhysicsStep() {
    constexpr double rounding = 1e-7;  // a frame as long as the step must get exactly one
    if (delta == 0.0f || scale == 0.0f || unsimulated + rounding < physicsStep) return false;
    unsimulated -= physicsStep;
    return true;
}

/*
 * Builds curves of two keys and evaluates curves by cubic Hermite interpolation between
 * neighbouring keys.
 */
#include "engine/math/Curve.h"

#include <algorithm>

Curve Curve::Linear(float aStartTime, float aStartValue, float anEndTime, float anEndValue) {
    const float slope = anEndTime > aStartTime ? (anEndValue - aStartValue) / (anEndTime - aStartTime) : 0.0f;
    return {{{aStartTime, aStartValue, slope, slope}, {anEndTime, anEndValue, slope, slope}}};
}

Curve Curve::EaseInOut(float aStartTime, float aStartValue, float anEndTime, float anEndValue) {
    // The tangents stay zero, which makes the curve flat at both ends.
    return {{{aStartTime, aStartValue}, {anEndTime, anEndValue}}};
}

float Curve::Evaluate(float aTime) const {
    if (keys.empty()) return 0.0f;
    // Finds the first key later than the time, so of several keys at one time the last counts, and
    // `span` below is never zero.
    const auto next = std::ranges::upper_bound(keys, aTime, {}, &Key::time);
    if (next == keys.end()) return keys.back().value;
    if (next == keys.begin()) return keys.front().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (aTime - from.time) / span;
    const float rest = 1.0f - t;
    // At t = 0.5 the values blend equally and the tangents add span * 0.125 * (out - in).
    return from.value + (next->value - from.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

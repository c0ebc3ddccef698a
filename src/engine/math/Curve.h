#pragma once

#include <vector>

#include "engine/base/Fields.h"

// A cubic curve through keys in rising order of time. At and beyond its ends it gives exactly the first
// or last value. In JSON: {"keys": [[time, value, inTangent, outTangent], ...]}.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        FIELDS(Key, time, value, inTangent, outTangent)
    };

    std::vector<Key> keys;
    FIELDS(Curve, keys)

    static Curve Linear(float aStartTime, float aStartValue, float anEndTime, float anEndValue);
    static Curve EaseInOut(float aStartTime, float aStartValue, float anEndTime, float anEndValue);

    // 0 without keys.
    float Evaluate(float aTime) const;
};

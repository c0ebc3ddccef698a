/*
 * Turns the keys of a track into a value for a given time. Sample finds the two keys around that
 * time and blends them, and for the smooth blend it bends the curve by the slopes that SlopeAt
 * takes from the neighbouring keys.
 */
#include "engine/animation/AnimationClip.h"

namespace {
Vector3 ValueOf(const AnimationKey& aKey) {
    return {aKey.x, aKey.y, aKey.z};
}

// Per second, from the neighbouring keys.
Vector3 SlopeAt(const std::vector<AnimationKey>& aKeys, size_t anIndex, bool aLoop) {
    const size_t last = aKeys.size() - 1;
    Vector3 rise;
    float run = 0.0f;
    const auto addSpan = [&](size_t aStart) {
        rise += ValueOf(aKeys[aStart + 1]) - ValueOf(aKeys[aStart]);
        run += aKeys[aStart + 1].time - aKeys[aStart].time;
    };
    // In a loop the first key also uses the last span and the last key the first, so both ends get
    // the same slope and the seam stays smooth.
    if (anIndex > 0 || aLoop) addSpan(anIndex > 0 ? anIndex - 1 : last - 1);
    if (anIndex < last || aLoop) addSpan(anIndex < last ? anIndex : 0);
    return run > 0.0f ? rise / run : Vector3::zero;
}
}  // namespace

Vector3 AnimationTrack::Sample(const std::vector<AnimationKey>& aKeys, float aTime, bool aLoop) const {
    // The key found is strictly later than the time, so the span below is never zero long. The
    // list must not be empty.
    const auto next = std::ranges::upper_bound(aKeys, aTime, {}, &AnimationKey::time);
    if (next == aKeys.begin()) return ValueOf(aKeys.front());
    if (next == aKeys.end()) return ValueOf(aKeys.back());

    const auto index = static_cast<size_t>(next - aKeys.begin());
    const AnimationKey& previous = aKeys[index - 1];
    const float t = InverseLerp(previous.time, next->time, aTime);
    const Vector3 value =
        Lerp(ValueOf(previous), ValueOf(*next), blend == Blend::Linear ? t : SmoothStep(0, 1, t));
    if (blend != Blend::Smooth) return value;

    // The eased blend is the cubic with flat ends; these terms tilt the ends.
    const Vector3 tilt = SlopeAt(aKeys, index - 1, aLoop) * (1.0f - t) - SlopeAt(aKeys, index, aLoop) * t;
    // The factor t * (1 - t) is zero at both keys, so the curve still passes through them.
    return value + tilt * (t * (1.0f - t) * (next->time - previous.time));
}

float AnimationClip::Duration() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const AnimationTrack& track : tracks) {
        for (const auto* keys : {&track.position, &track.rotation, &track.scale}) {
            if (!keys->empty()) end = std::max(end, keys->back().time);
        }
    }
    return end;
}

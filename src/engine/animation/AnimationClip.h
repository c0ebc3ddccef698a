#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

// In JSON: [time, x, y, z].
struct AnimationKey {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    FIELDS(AnimationKey, time, x, y, z)
};

// The local pose of one object over time, with keys in rising order. A list without keys leaves that part of
// the pose alone. Rotations are Euler angles and are blended as numbers, so 0 to 720 is two turns.
struct AnimationTrack {
    enum class Blend {
        Linear,
        Smooth,  // a spline through the keys
        Ease,    // comes to rest at every key
    };
    NESTED_ENUM_NAMES(Blend, Linear, Smooth, Ease)

    std::string target;  // a descendant's name or a "/" path; empty for the player's own object
    Blend blend = Blend::Smooth;
    std::vector<AnimationKey> position;
    std::vector<AnimationKey> rotation;
    std::vector<AnimationKey> scale;
    FIELDS(AnimationTrack, target, blend, position, rotation, scale)

    // Before the first key and after the last it gives that key. In a loop the spline runs on through the
    // ends, which should then be equal.
    Vector3 Sample(const std::vector<AnimationKey>& aKeys, float aTime, bool aLoop) const;
};

// Clips are written inside the player that owns them:
//
//     {"class": "AnimationPlayer", "clips": [{"name": "Open", "tracks": [
//         {"target": "Door", "rotation": [[0, 0, 0, 0], [1.5, 0, 110, 0]]}]}]}
struct AnimationClip {
    std::string name;
    bool loop = false;
    float length = 0.0f;  // 0 for the time of the last key
    std::vector<AnimationTrack> tracks;
    FIELDS(AnimationClip, name, loop, length, tracks)

    float Duration() const;
};

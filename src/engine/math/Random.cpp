/*
 * Draws random values from one 64-bit state that advances with each call to `Bits`, on which the
 * other methods build. The number and order of draws is therefore part of the result: one more
 * draw shifts everything after it.
 */
#include "engine/math/Random.h"

// SplitMix64: eight bytes of state, and neighbouring seeds give unrelated streams.
uint32_t RandomSource::Bits() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
    // 1.
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

float RandomSource::Float(float aFrom, float aTo) {
    return LerpUnclamped(aFrom, aTo, Value());
}

int RandomSource::Int(int aLowest, int aHighest) {
    // Leaves without a draw, so the stream does not advance.
    if (aHighest <= aLowest) return aLowest;
    const auto count = static_cast<uint64_t>(int64_t{aHighest} - aLowest + 1);
    // Scales 32 bits to the count: for six values, 0x80000000 * 6 >> 32 is 3.
    return static_cast<int>(aLowest + static_cast<int64_t>((Bits() * count) >> 32));
}

Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        // Braces evaluate from left to right, which fixes the order of the draws.
        const Vector2 point{Float(-1.0f, 1.0f), Float(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1.0f) return point;
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const Vector3 point{Float(-1.0f, 1.0f), Float(-1.0f, 1.0f), Float(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1.0f) return point;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    for (;;) {
        const Vector3 direction = InsideUnitSphere().Normalized();
        if (direction != Vector3::zero) return direction;
    }
}

Quaternion RandomSource::Rotation() {
    const Quaternion aim = Quaternion::FromTo(Vector3::forward, OnUnitSphere());
    return aim * Quaternion::Euler(0.0f, 0.0f, Float(0.0f, 360.0f));
}

#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

// A stream of random numbers that is the same on every machine for one seed.
class RandomSource {
public:
    explicit constexpr RandomSource(uint64_t aSeed = 0) : state(aSeed) {}

    uint32_t Bits();
    float Value();                        // from 0 up to 1
    float Float(float aFrom, float aTo);  // the ends may come in either order
    int Int(int aLowest, int aHighest);   // both ends included; `aLowest` when they are crossed
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    uint64_t state;
};

// The simulation's own stream. Drawing and sound output never draw from it, so that a run does not
// depend on them.
class Random {
public:
    static void Seed(uint64_t aSeed) { source = RandomSource(aSeed); }

    static uint32_t Bits() { return source.Bits(); }
    static float Value() { return source.Value(); }
    static float Float(float aFrom, float aTo) { return source.Float(aFrom, aTo); }
    static int Int(int aLowest, int aHighest) { return source.Int(aLowest, aHighest); }
    static Vector2 InsideUnitCircle() { return source.InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return source.InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return source.OnUnitSphere(); }
    static Quaternion Rotation() { return source.Rotation(); }

private:
    static inline RandomSource source{0};
};

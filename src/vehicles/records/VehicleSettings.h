#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/math/Bounds.h"

class Dictionary;

// The handling of one vehicle, and what the driving model measures while it drives. Forces scale with the
// mass, so the mass only decides who wins a collision.
struct VehicleSettings {
    static const Dictionary& DataEntry(const std::string& aName);

    // Once, after binding: remembers the values that upgrades start from, and applies `multiplier`.
    void Initialize();
    // From the bound values and an upgrade level; `aSpeedFactor` is the difficulty's, for opponents.
    void ApplyEngine(int anEngineLevel, float aSpeedFactor = 1.0f);
    // The gains as the data gives them are tiny; `aMultiplier` brings them to the forces' scale.
    void ApplyHandling(int aHandlingLevel, float aMultiplier);

    float baseHealth = 100.0f;
    bool useUserDefinedComY = true;
    float comY = 0.0f;
    float maxSpeed = 70.0f;  // a target that drag keeps out of reach: the defaults top out at 0.6875 of it
    float hoverOffset = 0.08f;
    float strength = 4.5f;  // of each wheel's spring, so more wheels want less
    float damping = 0.3f;
    float mass = 2800.0f;
    float accGain = 0.022f;
    float decGain = 0.021f;
    float turnGain = 1.0f;  // a torque, so a long vehicle wants more
    float turnMultiplier = 1.0f;
    float maxWheelTurn = 45.0f;
    float grip = 1.25f;
    float driftGrip = 0.04f;
    float drag = 0.01f;
    float banking = 4.0f;
    bool noWheels = false;
    float multiplier = 30.0f;
    FIELDS(VehicleSettings, baseHealth, useUserDefinedComY, comY, maxSpeed, hoverOffset, strength, damping,
           mass, accGain, decGain, turnGain, turnMultiplier, maxWheelTurn, grip, driftGrip, drag, banking,
           noWheels, multiplier)

    float sourceMaxSpeed = 0.0f;
    float sourceAccGain = 0.0f;
    float sourceDecGain = 0.0f;
    float sourceTurnGain = 0.0f;

    Bounds meshBounds;
    float height = 0.0f;
    float width = 0.0f;

    float previousWheelTurn = 0.0f;  // degrees
    float currentSpeed = 0.0f;       // negative in reverse
    float currentSpeedPerc = 0.0f;   // as a share of `maxSpeed`
    int displaySpeed = 0;
};

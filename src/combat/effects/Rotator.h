#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"

// Spins its object by adding to one of its local Euler angles, which leaves the other two as they are.
class Rotator final : public Behaviour {
public:
    enum class Axis { X, Y, Z };
    NESTED_ENUM_NAMES(Axis, X, Y, Z)

    Axis axis = Axis::X;
    float speed = 50.0f;  // degrees a second
    FIELDS(Rotator, axis, speed)

private:
    void OnFrame() override;
};

#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// Spins its object about any axis of its own space.
class Rotate final : public Behaviour {
public:
    Vector3 rotateAxis;
    float rotateAngle = 0.0f;  // degrees a second
    FIELDS(Rotate, rotateAxis, rotateAngle)

private:
    void OnFrame() override;
};

#pragma once

#include "engine/scene/Behaviour.h"

// Opens and closes the pair of doors or curtains that hide a vehicle's roof turret.
class CoverControllerScript : public Behaviour {
public:
    enum class States { Idle, Open, Close };

    // A motion always plays from its own start, also when it interrupts the other one.
    void SetState(States aState);

protected:
    // From 0, closed, to 1.
    virtual void Pose(float anOpenness) = 0;

private:
    void OnFrame() final;

    States state = States::Idle;
    float duration = 0.0f;
};

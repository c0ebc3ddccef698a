#pragma once

#include "engine/scene/Behaviour.h"

// Opens and closes the pair of doors or curtains that hide a vehicle's roof turret, in 0.3 seconds. The
// roof turrets add it and say when.
class CoverControllerScript : public Behaviour {
public:
    enum class States { Idle, Open, Close };

    static constexpr float sourceDuration = 0.3f;

    // A motion always plays from its own start, also when it interrupts the other one.
    void SetState(States aState);
    States State() const { return state; }

protected:
    // From 0, closed, to 1, open.
    virtual void Pose(float anOpenness) = 0;

private:
    int Order() const override { return HookOrder::vehicles; }
    void OnFrame() final;

    States state = States::Idle;
    float duration = 0.0f;
};

#pragma once

#include <memory>

#include "combat/effects/Blinker.h"
#include "engine/scene/Behaviour.h"

// Hides its object's mesh while its blinker is on, and removes the object when the blinker has finished.
// Its rhythm is the pick-up's, which nothing advances by itself, so the object stays until its owner steps
// the blinker.
class BlinkerScript final : public Behaviour {
public:
    std::unique_ptr<Blinker> blinker;

private:
    void OnCreate() override;
    void OnFrame() override;
};

#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class ParticleSystem;

// Ends the looping of the particle systems below its object and, once they have run out, gives the object
// back to the pool of its name, or destroys it when there is none.
class DestroyOnParticlesDone final : public Behaviour {
private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Handle<ParticleSystem>> systems;
};

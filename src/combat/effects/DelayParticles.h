#pragma once

#include "engine/scene/Behaviour.h"

// Placed on an effect resource, these hold its particles back for some frames after the object is made:
// the first keeps the systems playing without emission, the second keeps them stopped. Both remove
// themselves when the count runs out, so on a pooled object they work once.
class DelayParticlesEmission final : public Behaviour {
public:
    int framesUntilEmission = 1;  // with 1 the particles start in the second frame
    bool destroyOnParticlesDone = true;
    FIELDS(DelayParticlesEmission, framesUntilEmission, destroyOnParticlesDone)

private:
    void OnCreate() override;
    void OnFrame() override;
};

class DelayParticlesPlay final : public Behaviour {
public:
    int framesUntilEmission = 1;
    bool destroyOnParticlesDone = true;
    FIELDS(DelayParticlesPlay, framesUntilEmission, destroyOnParticlesDone)

private:
    void OnCreate() override;
    void OnFrame() override;
};

// A marker that resources carry; it does nothing.
class DestroyOnEmptyChildren final : public Behaviour {};

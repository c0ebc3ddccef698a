#pragma once

#include <string>

#include "engine/scene/Handle.h"

class AudioSource;
class ParticleSystem;
class SceneObject;

// The smoke and fire of a damaged vehicle, with their sounds.
class VehicleDamageEffects {
public:
    enum class States { None, Off, Smoke, Fire, Full };

    // `anEffectName` lies below "Effects/".
    void Initialize(SceneObject& aSourceReference, const std::string& anEffectName);
    void SetState(States aState);
    // Removes the effect, if there is one, and leaves this as new.
    void Destroy();

    Handle<SceneObject> effect;
    Handle<ParticleSystem> smoke;
    Handle<ParticleSystem> fire;
    Handle<AudioSource> fireLoop;
    States state = States::None;

private:
    void StartFireLoop(float aReach);
};

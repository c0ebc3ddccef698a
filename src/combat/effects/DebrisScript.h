#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Behaviour.h"

// Gives a flying piece of debris a short life and sparks where it lands hard. With the effect it also burns.
class DebrisScript final : public Behaviour, public ContactListener {
public:
    // One piece in three gets the effect.
    void Initialize();
    void Initialize(bool aHasEffectOverride);

private:
    void OnFrame() override;
    void OnContactBegin(const Contact& aContact) override;
    void SetupEffect();
    void DestroyPiece();

    float timer = 3.0f;  // seconds left
    bool hasEffect = false;
    Handle<SceneObject> debrisEffect;
    Handle<SceneObject> sparks;
    bool emission = false;
};

#pragma once

#include "combat/effects/LightFlashData.h"
#include "engine/scene/Behaviour.h"

class Light;

// Fades a pooled light out over its flash's duration, after holding it for the delay, and then gives it back.
class LightFlashScript final : public Behaviour {
public:
    void Initialize(const LightFlashData& aFlashData);

    LightFlashData flashData;

private:
    void OnFrame() override;

    float deltaTime = 0.0f;
    Handle<Light> lightComponent;
};

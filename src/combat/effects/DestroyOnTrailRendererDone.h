#pragma once

#include "engine/scene/Behaviour.h"

// Gives its object back to the pool of its name once the longest trail below it has faded. An object without
// trails stays.
class DestroyOnTrailRendererDone final : public Behaviour {
private:
    void OnCreate() override;
    void OnFrame() override;

    float duration = 0.0f;
};

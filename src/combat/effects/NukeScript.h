#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

struct Material;

// The finale's mushroom cloud. It grows from nothing while its rates of growth decay towards a floor, its
// smoke fades in, and after a while its fire cools. The texture steps are counted per frame.
class NukeScript final : public Behaviour {
public:
    enum class States { Hold, Cool };

    void Initialize(Vector3 aPosition);

    // Each is the current value, the factor of one decay step and the floor.
    std::array<float, 3> XZScale{0.2f, 0.97f, 0.0009f};
    std::array<float, 3> YScale{0.25f, 0.97f, 0.0009f};
    std::array<float, 3> fireScrollList{0.08f, 0.95f, 0.0005f};
    std::array<float, 3> smokeScrollList{0.16f, 0.95f, 0.001f};
    float scale = 15.0f;
    float fireCoolDelay = 3.0f;

private:
    void OnCreate() override;
    void OnFrame() override;

    States state = States::Hold;
    float timer = 0.016667f;
    Handle<SceneObject> fire;
    Handle<SceneObject> smoke;
    Asset<Material> fireMaterial;
    Asset<Material> smokeMaterial;
    Color fireMaterialColor;
    Color smokeMaterialColor;
    Vector3 localScale;
};

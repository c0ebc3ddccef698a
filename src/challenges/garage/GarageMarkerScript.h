#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

struct Material;
class MeshRenderer;

// The ring that ends free roam when the player drives into it. It stays hidden until the vehicle, which
// starts inside it, has left.
class GarageMarkerScript : public Behaviour {
public:
    enum class States { Active, InActive };

    void Activate();
    void DeActivate();

    States state = States::InActive;

private:
    void OnCreate() override;
    void OnFrame() override;

    float radius = 0.0f;
    Handle<MeshRenderer> meshRenderer;
    Asset<Material> material;
};

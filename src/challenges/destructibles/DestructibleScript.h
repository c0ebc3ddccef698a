#pragma once

#include "challenges/destructibles/Breakable.h"

class MeshRenderer;

// A piece of breakable scenery. Its object needs a mesh renderer; the body and the collider are added here.
class DestructibleScript : public Breakable {
public:
    void Initialize(DestructibleData aData);
    void DestroyDestructible() override;

private:
    void OnFrame() override;
    void OnContactBegin(const Contact& aContact) override;
    void Explode() override;

    void ApplySurfaceMaterial();
    void AddCollider();

    Handle<MeshRenderer> meshRenderer;
};

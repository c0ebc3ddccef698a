#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

struct Material;

// Slides the main texture of its object's mesh or interface image. An image's material may be shared, so the
// texture is put back when the object goes.
class TextureScrollingScript final : public Behaviour {
public:
    Vector2 offset;  // the direction
    float speed = 0.0f;
    FIELDS(TextureScrollingScript, offset, speed)

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Asset<Material> material;
    Vector2 sourceOffset;
};

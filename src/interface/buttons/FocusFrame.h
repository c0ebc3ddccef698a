#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

class Button;
struct Sprite;

// Shows a frame while its button is lit, by the pointer or by the keys' focus, so that a button drawn in
// dark colours shows that state as plainly as a light one. Without an authored frame it makes one: the
// sprite, stretched a little past the button's edges, drawn over it and never in the pointer's way.
class FocusFrame final : public Behaviour {
public:
    Handle<SceneObject> frame;
    Asset<Sprite> sprite;
    Color color{1.0f, 0.886f, 0.478f, 1.0f};
    float outset = 4.0f;  // canvas units beyond each edge
    FIELDS(FocusFrame, frame, sprite, color, outset)

private:
    void OnCreate() override;
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;

    Handle<Button> button;
};

#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

class Button;
struct Material;
class UiImage;
class UiText;

// Hover looks that swap materials on a button: each shows the normal, the hovered and the disabled state,
// and a button that is not interactable neither lights up nor makes a sound. The scene gives the object an
// event trigger, which these listen to.

// Every image below the button that has a material of its own takes "2D/{base}Overlay_Material" while the
// pointer is over it and "2D/{base}Disabled_Material" while the button is off, {base} being its material's
// name up to the first "_".
class OverlayImageRolloverEffect final : public Behaviour {
public:
    void Disable();

    bool interactable = true;
    Handle<Button> button;

private:
    struct Looks {
        Handle<UiImage> image;
        Asset<Material> normal, overlay, disabled;
    };

    void OnCreate() override;
    void OnEnable() override { OnLeave(); }
    void OnDisable() override { OnLeave(); }
    void OnFrame() override;
    void OnEnter();
    void OnLeave();

    std::vector<Looks> images;
};

// The same for a button's text, with authored materials.
class GradientTextRolloverEffect final : public Behaviour {
public:
    void Disable();

    bool interactable = true;
    Handle<Button> button;
    Asset<Material> normalMaterial, rolloverMaterial, disabledMaterial;
    Handle<UiText> text;
    FIELDS(GradientTextRolloverEffect, rolloverMaterial, disabledMaterial)

private:
    void OnCreate() override;
    void OnEnable() override { OnLeave(); }
    void OnDisable() override { OnLeave(); }
    void OnFrame() override;
    void OnEnter();
    void OnLeave();
};

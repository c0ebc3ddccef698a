/*
 * Swaps materials as the pointer enters or leaves a button and as the button turns on or off.
 * OnCreate collects the targets and registers the listeners; after that the pointer events and a
 * per-frame comparison with the button drive the look. Both effects keep a cached `interactable`,
 * which gates their hover methods.
 */
#include "interface/buttons/RolloverEffects.h"

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/events/EventTrigger.h"
#include "foundation/Loader.h"

namespace {

// Listens on the object's event trigger; the listener goes quiet with its component.
template <class Effect>
void Listen(Effect& anEffect, void (Effect::*anEnter)(), void (Effect::*aLeave)()) {
    const Handle<EventTrigger> trigger = anEffect.Object().template Get<EventTrigger>();
    if (!trigger) return;
    // Captured as a handle and tested at each event, since the trigger's listeners can outlast the
    // effect.
    const Handle<Effect> self = &anEffect;
    trigger->onEnter.AddListener([self, anEnter] {
        if (self) ((*self).*anEnter)();
    });
    trigger->onExit.AddListener([self, aLeave] {
        if (self) ((*self).*aLeave)();
    });
}

}  // namespace

void OverlayImageRolloverEffect::OnCreate() {
    for (const Handle<UiImage>& image : Object().GetAllInChildren<UiImage>()) {
        if (!image->material || image->material->name == "Default UI Material") continue;
        const std::string& name = image->material->name;
        // A material named "Chrome_Material" gives "Chrome" and so "2D/ChromeOverlay_Material";
        // without an underscore `find` returns npos and the whole name is kept.
        const std::string base = name.substr(0, name.find('_'));
        images.push_back({image, image->material, Loader::LoadMaterial("2D/" + base + "Overlay_Material"),
                          Loader::LoadMaterial("2D/" + base + "Disabled_Material")});
    }
    Listen(*this, &OverlayImageRolloverEffect::OnEnter, &OverlayImageRolloverEffect::OnLeave);
    button = Object().Get<Button>();
    // Without a button this is false and OnFrame returns early, so hovering changes nothing.
    interactable = button && button->interactable;
}

void OverlayImageRolloverEffect::OnEnter() {
    if (!interactable) return;
    for (const Looks& looks : images) {
        if (looks.image) looks.image->material = looks.overlay;
    }
}

void OverlayImageRolloverEffect::OnLeave() {
    if (!interactable) return;
    for (const Looks& looks : images) {
        if (looks.image) looks.image->material = looks.normal;
    }
}

void OverlayImageRolloverEffect::Disable() {
    for (const Looks& looks : images) {
        if (looks.image) looks.image->material = looks.disabled;
    }
}

void OverlayImageRolloverEffect::OnFrame() {
    if (!button || button->interactable == interactable) return;
    // Updated first, since OnLeave does nothing while the flag is false.
    interactable = button->interactable;
    if (interactable) {
        OnLeave();
    } else {
        Disable();
    }
}

void GradientTextRolloverEffect::OnCreate() {
    text = Object().Get<UiText>();
    if (text) normalMaterial = text->material;
    Listen(*this, &GradientTextRolloverEffect::OnEnter, &GradientTextRolloverEffect::OnLeave);
    button = Object().Get<Button>();
    interactable = button && button->interactable;
}

void GradientTextRolloverEffect::OnEnter() {
    // The check keeps a hover from replacing the disabled material.
    if (interactable && text) text->material = rolloverMaterial;
}

void GradientTextRolloverEffect::OnLeave() {
    if (interactable && text) text->material = normalMaterial;
}

void GradientTextRolloverEffect::Disable() {
    if (text) text->material = disabledMaterial;
}

void GradientTextRolloverEffect::OnFrame() {
    if (!button || button->interactable == interactable) return;
    interactable = button->interactable;
    // A pointer already resting on the button when it turns on gets the rollover look only at its
    // next enter event.
    if (text) text->material = interactable ? normalMaterial : disabledMaterial;
}

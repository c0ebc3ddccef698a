/*
 * Plays the rollover sound on pointer entry, checking the button at that moment, so one disabled
 * since the page opened stays silent.
 */
#include "interface/buttons/ButtonRolloverSFX.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "foundation/Audio.h"

void ButtonRolloverSFX::OnPointer(const PointerEvent& anEvent) {
    if (anEvent.type != PointerEvent::Type::Enter) return;
    const Handle<Button> button = Object().Get<Button>();
    if (button && button->interactable) Audio::PlaySFX("Interface/Rollover");
}

/*
 * Each frame it compares the action with `down` and sends the matching Down, Held, Up and Click to
 * its own object.
 */
#include "engine/ui/events/ButtonShortcut.h"

#include "engine/input/Input.h"
#include "engine/ui/events/FocusMap.h"

// Ends a press in progress with an Up but no Click, so handlers see it finish without being
// triggered.
void ButtonShortcut::OnDisable() {
    if (down) Release();
}

void ButtonShortcut::OnFrame() {
    const InputPlayer& player = Input::Player();
    if (!player.Held(action)) {
        if (!down) return;
        Release();
        // The other's `down` stays true, so its Held events go on after this.
        if (opposite && opposite->down) {
            opposite->Send(PointerEvent::Type::Up);
            opposite->Send(PointerEvent::Type::Down);
        }
        Send(PointerEvent::Type::Click);
        return;
    }
    if (!down && (catchesHeld || (player.Pressed(action) && !FocusMap().IsCovered(Object())))) {
        down = true;
        Send(PointerEvent::Type::Down);
    }
    if (down) Send(PointerEvent::Type::Held);
}

void ButtonShortcut::Release() {
    down = false;
    Send(PointerEvent::Type::Up);
}

void ButtonShortcut::Send(PointerEvent::Type aType) {
    PointerEvent{.type = aType, .fromKeys = true}.SendTo(Object());
}

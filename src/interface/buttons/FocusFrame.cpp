/*
 * Builds the focus frame once if none was authored, then switches it after each frame to follow
 * the button's state.
 */
#include "interface/buttons/FocusFrame.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

void FocusFrame::OnCreate() {
    // With neither a frame nor a sprite, the component does nothing.
    if (frame || !sprite) return;
    frame = SceneObject::Create("Focus", &Object());
    const Handle<RectTransform> rect = frame->Add<RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // An outset of 4 makes the frame 8 units wider and taller than the button.
    rect->sizeDelta = {2.0f * outset, 2.0f * outset};
    const Handle<UiImage> image = frame->Add<UiImage>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    frame->SetActive(false);
}

void FocusFrame::OnLateFrame() {
    if (!button) button = Object().Get<Button>();
    if (!frame || !button) return;
    const Button::State state = button->CurrentState();
    frame->SetActive(state == Button::State::Highlighted || state == Button::State::Pressed);
}

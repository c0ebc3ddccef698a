#pragma once

#include "engine/input/Controls.h"
#include "engine/scene/Behaviour.h"

class RectTransform;
class UiText;

// Shows which key or pad button works an action, for the device used last, on a cap as wide as its label. The
// cap is a child, and is hidden while the player uses the touch screen or the device has no control for the
// action.
class KeyHint final : public Behaviour {
public:
    std::string action;
    Handle<RectTransform> cap;
    Handle<UiText> label;
    FIELDS(KeyHint, action, cap, label)

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    std::optional<ControllerType> shownFor;
};

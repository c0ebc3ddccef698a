#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

class RectTransform;

// Keeps its panel's anchors on the screen's safe area, away from a phone's notch and rounded corners.
class SafeArea final : public Behaviour {
public:
    void Refresh();
    void ApplySafeArea(Rect anArea);

    Handle<RectTransform> Panel;
    Rect LastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }
};

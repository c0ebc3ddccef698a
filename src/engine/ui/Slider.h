#pragma once

#include "engine/scene/Component.h"

class RectTransform;

// A bar that shows a value from 0 to 1 by stretching its fill across the fill's parent. It takes no input.
class Slider final : public Component {
public:
    float Value() const { return value; }
    void SetValue(float aValue);

private:
    void OnCreate() override { SetValue(value); }

    Handle<RectTransform> fill;
    float value = 0.0f;
    FIELDS(Slider, fill, value)
};

/*
 * Clamps the value and stretches the fill by its right anchor.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

void Slider::SetValue(float aValue) {
    value = Clamp01(aValue);
    if (fill) fill->anchorMax.x = value;
}

#pragma once

#include "engine/base/Json.h"

namespace bake {

// Takes the layout keys ("anchor", "pivot", "at", "size", "inset") out of a widget's recipe and gives it the
// position and RectTransform that they stand for. A widget without any is left to fill its parent.
void ApplyLayout(Json& aWidget);

}  // namespace bake

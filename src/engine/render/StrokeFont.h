#pragma once

#include <string_view>

#include "engine/base/FunctionRef.h"
#include "engine/math/Rect.h"

// A tiny font that needs no content, for developers' labels. Gives the rectangles that make up a text, in
// pixels from its top left; a letter is about 6 by 8.
void ForEachStroke(std::string_view aText, FunctionRef<void(Rect)> aVisitor);

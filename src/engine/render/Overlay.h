#pragma once

#include <string_view>

#include "engine/math/Rect.h"

class Batch2D;

// Immediate-mode controls for developers, drawn over everything. Call them from a frame or late hook in
// every frame in which they should show. Unlike elsewhere, rectangles are pixels from the TOP left.
class Overlay {
public:
    static void Box(Rect aRect);
    static void Label(Vector2 aTopLeft, std::string_view aText);
    // These return the value after this frame's mouse input.
    static bool Toggle(Rect aRect, bool aValue, std::string_view aText);
    static float Slider(Rect aRect, float aValue, float aLowest, float aHighest);

    // For the frame.
    static void BeginFrame();
    static void Draw(Batch2D& aBatch);
};

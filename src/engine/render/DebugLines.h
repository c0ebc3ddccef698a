#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class Batch2D;
class Camera;

// Lines in the world for developers, drawn over the main camera's picture for this frame or for some seconds
// of game time. They are dropped while `enabled` is off.
class DebugLines {
public:
    static inline bool enabled = false;

    static void Line(Vector3 aFrom, Vector3 aTo, Color aColor = Color::white, float aSeconds = 0.0f);
    static void WireSphere(Vector3 aCenter, float aRadius, Color aColor = Color::white,
                           float aSeconds = 0.0f);

    // For the frame.
    static void BeginFrame();
    static void Draw(const Camera& aCamera, Batch2D& aBatch);
};

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"

// The one window and its OpenGL ES 3.0 context. It takes its size, mode and sync from Screen. The input
// module pumps its events.
class Window {
public:
    // Both raise an error that names the remedy when there is no display or no driver.
    static void Open(const std::string& aTitle);
    // A context without a display, for tests and tools. Does nothing when a window is open.
    static void OpenOffscreen();
    static void Close();
    static bool IsOpen();
    // False for an offscreen context, whose own surface is never shown or resized.
    static bool IsOnDisplay();

    // Shows the drawn frame, then tells Screen of a resize by the player or the desktop.
    static void Present();
    // Keeps the next picture back until that moment, so that a paced game shows its pictures evenly however
    // long each took to draw. The drawing should be finished first, or the wait only delays it.
    static void HoldNextPresentUntil(std::chrono::steady_clock::time_point aMoment);
    static bool HoldsNextPresent() { return heldUntil.has_value(); }

private:
    static inline std::optional<std::chrono::steady_clock::time_point> heldUntil;
    friend class Screen;

    static void ApplySize();
    static void ApplySync();
    static void ReportSize();
    static std::vector<Resolution> DisplayModes();
};

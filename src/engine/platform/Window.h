#pragma once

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

private:
    friend class Screen;

    static void ApplySize();
    static void ApplySync();
    static void ReportSize();
    static std::vector<Resolution> DisplayModes();
};

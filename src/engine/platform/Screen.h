#pragma once

#include <vector>

#include "engine/math/Rect.h"

struct Resolution {
    int width = 0;
    int height = 0;

    bool operator==(const Resolution&) const = default;
};

// The picture's size and pacing. It has a size with or without a window, so that layout and projection work
// the same when nothing is drawn; an open Window follows these settings and reports its real size back.
class Screen {
public:
    // In pixels.
    static int Width() { return size.width; }
    static int Height() { return size.height; }
    static Resolution Size() { return size; }
    // The part that no notch or rounded corner hides, in pixels from the bottom left.
    static Rect SafeArea();
    // Each a share of the screen's width or height.
    static void SetSafeAreaInsets(float aLeft, float aBottom, float aRight, float aTop);

    // The sizes that the display offers, smallest first. Never empty.
    static std::vector<Resolution> Resolutions();
    static void SetResolution(int aWidth, int aHeight, bool aFullScreen);
    static bool IsFullScreen() { return fullScreen; }
    static void SetFullScreen(bool aFullScreen);

    // Display refreshes per frame; 0 does not wait for the display.
    static int SyncCount() { return syncCount; }
    static void SetSyncCount(int aCount);

    static inline int targetFrameRate = 60;  // -1 is unlimited

private:
    friend class Window;

    static inline Resolution size{1280, 720};
    static inline bool fullScreen = false;
    static inline int syncCount = 1;
};

/*
 * Holds the wished-for picture settings and passes changes on to Window, which writes the real
 * size and mode back when a window is on display.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/platform/Window.h"

namespace {
struct {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
} insets;
}  // namespace

// With a left inset of 0.05 and the others 0, a 1280 by 720 picture gives left 64, bottom 0, width
// 1216 and height 720.
Rect Screen::SafeArea() {
    const auto width = static_cast<float>(size.width);
    const auto height = static_cast<float>(size.height);
    return {insets.left * width, insets.bottom * height, (1.0f - insets.left - insets.right) * width,
            (1.0f - insets.bottom - insets.top) * height};
}

void Screen::SetSafeAreaInsets(float aLeft, float aBottom, float aRight, float aTop) {
    insets = {aLeft, aBottom, aRight, aTop};
}

std::vector<Resolution> Screen::Resolutions() {
    std::vector<Resolution> sizes = Window::DisplayModes();
    // The current size keeps the list filled when there is no display to ask.
    sizes.push_back(size);
    // Sorting also brings equal sizes together, which unique needs to drop them.
    std::ranges::sort(sizes, {}, [](Resolution aSize) { return std::pair(aSize.width, aSize.height); });
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

void Screen::SetResolution(int aWidth, int aHeight, bool aFullScreen) {
    size = {std::max(aWidth, 1), std::max(aHeight, 1)};
    fullScreen = aFullScreen;
    Window::ApplySize();
}

void Screen::SetFullScreen(bool aFullScreen) {
    SetResolution(size.width, size.height, aFullScreen);
}

void Screen::SetSyncCount(int aCount) {
    syncCount = std::max(aCount, 0);
    Window::ApplySync();
}

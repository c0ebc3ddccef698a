/*
 * Turns the screen's safe area into panel anchors, comparing it each frame with the last one seen
 * so that the layout changes only when the area does.
 */
#include "interface/buttons/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

void SafeArea::OnCreate() {
    Panel = Object().Get<RectTransform>();
    Refresh();
}

void SafeArea::Refresh() {
    const Rect area = Screen::SafeArea();
    if (area.x != LastSafeArea.x || area.y != LastSafeArea.y || area.width != LastSafeArea.width ||
        area.height != LastSafeArea.height) {
        ApplySafeArea(area);
    }
}

void SafeArea::ApplySafeArea(Rect anArea) {
    LastSafeArea = anArea;
    const Resolution screen = Screen::Size();
    if (!Panel || screen.width <= 0 || screen.height <= 0) return;
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    // Anchors are fractions of the screen: on 2000 by 1000, an area starting at x 100 and 1800
    // wide gives 0.05 to 0.95.
    Panel->anchorMin = {anArea.x / width, anArea.y / height};
    Panel->anchorMax = {(anArea.x + anArea.width) / width, (anArea.y + anArea.height) / height};
}

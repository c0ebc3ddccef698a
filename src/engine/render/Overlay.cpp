/*
 * Draws simple controls by queueing coloured quads, and reads the mouse in the same call.
 * BeginFrame empties the queue, the controls fill it, and Draw adds it to the given batch, so a
 * control not called again disappears. Values belong to the callers; what is kept between frames
 * is the point of the last press.
 */
#include "engine/render/Overlay.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Batch2D.h"
#include "engine/render/StrokeFont.h"

namespace {
constexpr Color32 panelColor{16, 18, 22, 200};
constexpr Color32 wellColor{70, 76, 88, 255};
constexpr Color32 accentColor{255, 140, 30, 255};
constexpr Color32 textColor{240, 240, 240, 255};
constexpr float controlSize = 10.0f;
constexpr float textInset = 6.0f;  // centres a line in a row of 20

Batch2D queued;
// Set by Slider on a press and shared by the sliders, so that a drag stays with the one it began
// in, even when the mouse leaves its rectangle.
Vector2 pressedAt;

Vector2 Mouse() {
    return {Input::MousePosition().x, static_cast<float>(Screen::Height()) - Input::MousePosition().y};
}

void Fill(Rect aRect, Color32 aColor) {
    // Turns a distance from the top into one from the bottom: on a screen 600 high, y 10 with
    // height 20 becomes 570.
    aRect.y = static_cast<float>(Screen::Height()) - aRect.y - aRect.height;
    queued.AddQuad(aRect, aColor);
}
}  // namespace

void Overlay::Box(Rect aRect) {
    Fill(aRect, panelColor);
}

void Overlay::Label(Vector2 aTopLeft, std::string_view aText) {
    ForEachStroke(aText, [&](Rect aStroke) {
        Fill({aTopLeft.x + aStroke.x, aTopLeft.y + textInset + aStroke.y, aStroke.width, aStroke.height},
             textColor);
    });
}

bool Overlay::Toggle(Rect aRect, bool aValue, std::string_view aText) {
    if (Input::Pressed(MouseButton::Left) && aRect.Contains(Mouse())) aValue = !aValue;
    Fill({aRect.x, aRect.Center().y - controlSize * 0.5f, controlSize, controlSize},
         aValue ? accentColor : wellColor);
    Label({aRect.x + controlSize + textInset, aRect.y}, aText);
    return aValue;
}

float Overlay::Slider(Rect aRect, float aValue, float aLowest, float aHighest) {
    const float travel = aRect.width - controlSize;
    if (Input::Pressed(MouseButton::Left)) pressedAt = Mouse();
    if (Input::Held(MouseButton::Left) && aRect.Contains(pressedAt)) {
        // Half the knob is taken off so that its centre follows the mouse: in a width of 110 the
        // travel is 100, and a mouse 55 from the left gives the middle value.
        aValue = Lerp(aLowest, aHighest, (Mouse().x - aRect.x - controlSize * 0.5f) / travel);
    }
    Fill({aRect.x, aRect.y + 3.0f, aRect.width, controlSize - 6.0f}, wellColor);
    Fill({aRect.x + travel * InverseLerp(aLowest, aHighest, aValue), aRect.y, controlSize, controlSize},
         accentColor);
    return aValue;
}

void Overlay::BeginFrame() {
    queued.Clear();
}

void Overlay::Draw(Batch2D& aBatch) {
    aBatch.AddTriangles(queued.Vertices());
}

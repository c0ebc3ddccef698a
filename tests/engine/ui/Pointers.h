#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventPump.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

// A canvas of 1280 × 720 units on a screen of as many pixels, worked by events pushed into SDL's queue, as
// the window would receive them. Every event that happens to a widget is written into one journal, so a test
// reads what the pointer did in order.
class Pointers : public testing::Test {
protected:
    Pointers();

    // A widget whose rectangle is given in canvas units around the centre, with a raycast target. It records
    // its own events as "Name.Down", "Name.Click" and so on.
    Handle<SceneObject> Widget(const std::string& aName, Rect aRect, SceneObject* aParent = nullptr);
    Handle<Button> AddButton(SceneObject& aWidget);

    // Each runs one frame after its events.
    void MoveMouse(Vector2 aCanvasPoint);
    void PressMouse(bool aDown);
    void Finger(int aFinger, unsigned aType, Vector2 aCanvasPoint);
    void Key(int aScanCode, bool aDown);
    void Frame();

    // The journal since the last call, and then empty.
    std::vector<std::string> Take();

    Handle<SceneObject> canvas;
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

private:
    std::unique_ptr<EventPump> pump;
};

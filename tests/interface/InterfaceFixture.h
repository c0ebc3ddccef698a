#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "interface/InterfaceScript.h"
#include "interface/PanelScript.h"

class KTweenAlpha;

// A page that writes what happens to it into a shared journal: "Name.Open", "Name.Close", "Name.Button:X",
// "Name.Sequence", "Name.Skip".
class JournalPage final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override;
    std::vector<std::string>* journal = nullptr;

private:
    void InitializeSpecific() override;
    void ShutDownSpecific() override;
    Routine Sequence() override;
    void SkipSequence() override;
};

// The canvas "_Interface" as the game builds it, on the engine with the baked content, at 1280 × 720: the
// fade page with three fades, a status page with its view, and the named pages, each closed and with a
// journal page script.
class InterfaceFixture {
public:
    explicit InterfaceFixture(std::initializer_list<const char*> somePages = {});

    // A closed page under the canvas (or under `aParent`), with a journal.
    Handle<SceneObject> AddPage(const std::string& aName, SceneObject* aParent = nullptr);
    // A button of 200 × 80 units centred at the point, with a raycast target.
    Handle<SceneObject> AddButton(SceneObject& aPage, const std::string& aName, Vector2 aCentre = {});

    // The mouse at a canvas point, then one frame.
    void MoveMouse(Vector2 aCanvasPoint);
    void PressMouse(bool aDown);
    void Click(Vector2 aCanvasPoint);

    std::vector<std::string> Take();

    Handle<SceneObject> canvasObject;
    Handle<InterfaceScript> canvas;
    std::vector<std::string> journal;
    static constexpr float fadeSeconds = 0.5f;  // of every fade here
};

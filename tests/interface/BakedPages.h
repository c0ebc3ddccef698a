#pragma once

#include <string>

#include "InterfaceFixture.h"
#include "engine/render/Image.h"

// One page of the baked menu pages on the fixture's canvas, closed, ready to be opened through the facade and
// driven by the mouse on its drawn pixels.
struct BakedPage {
    explicit BakedPage(const char* aName,
                       std::initializer_list<const char*> someOtherPages = {"Main", "Bars"});

    // A press and release at the centre of the widget's rectangle, wherever its pivot is.
    void ClickAt(const SceneObject& aWidget);
    void ClickAt(std::string_view aWidgetName) { ClickAt(*page->FindDescendant(aWidgetName)); }

    // Into "pictures" beside the baked content, for a person to look at.
    static void Save(const Image& aPicture, const std::string& aName);

    InterfaceFixture ui;
    Handle<SceneObject> page;
};

// The screen shapes that every page must suit, from 4:3 to 21:9.
struct ScreenShape {
    int width, height;
};
inline constexpr ScreenShape screenShapes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

// The game's own house ads behind the ad facade, their units loaded, and the profile stored whenever it
// changes: what a reward must go through on its way from a button to the player's records.
void UseHouseAdsAndStoreTheProfile();

#pragma once

#include "engine/scene/Component.h"

class InterfaceScript;
class UiText;

// Writes the weapons count-down onto the page "CountdownWeapons". It opens the page on each of 3, 2 and 1,
// since a pause in between closes every page, and closes it at 0.
class CountDownWeapons final : public Component {
public:
    void WeaponsCountDown(int aSecond);

    Handle<InterfaceScript> controller;
    Handle<UiText> textCountDown;
    FIELDS(CountDownWeapons, controller, textCountDown)
};

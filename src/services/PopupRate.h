#pragma once

#include "engine/scene/Behaviour.h"

// The results page's popup that asks for a rating. Its buttons are bound to the two handlers, and either
// hides it. The page asks CanShowRate whether to show it at all, and MarkShown once it has.
class PopupRate final : public Behaviour {
public:
    void OnRateClick();
    void OnCloseClick();

    // False on the day of the first victory ever, which it remembers under "day", and after "rate" is set;
    // true on any other day of the year.
    static bool CanShowRate();
    static void MarkShown();
};

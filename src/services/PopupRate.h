#pragma once

#include "engine/scene/Behaviour.h"

// The results page's popup that asks for a rating. Its buttons are bound to the two handlers, and either
// hides it. The results page decides when it shows.
class PopupRate final : public Behaviour {
public:
    void OnRateClick();
    void OnCloseClick();
};

#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class RectTransform;
class VehicleScript;

// The name tags that follow the other vehicles across a page. The garage has none.
class VehicleIndicators {
public:
    // For the vehicles that exist now. The tags draw beneath the page's own widgets.
    void Build(SceneObject& aPage);
    void Update();
    void Destroy();

private:
    struct Indicator {
        Handle<VehicleScript> vehicle;
        Handle<RectTransform> rect;
    };

    Handle<SceneObject> indicatorParent;
    std::vector<Indicator> indicators;
};

#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"

class RectTransform;
class VehicleScript;

// The name tags that follow the other vehicles across a page. The garage has none. Where cars bunch
// together, a tag that would cover another climbs above it rather than hide it.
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

    struct Placed {
        Handle<RectTransform> rect;
        Vector2 position;  // on the canvas
    };
    static constexpr float tagGap = 2.0f;  // canvas units between stacked tags

    static void Unstack(std::vector<Placed>& somePlaced);

    Handle<SceneObject> indicatorParent;
    std::vector<Indicator> indicators;
    std::vector<Placed> placed;  // this frame's, kept to spare an allocation a frame
};

#pragma once

#include <vector>

#include "engine/base/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// An ordered list of points for a MovePack to follow.
class WaypointPath : public Component {
public:
    std::vector<Handle<SceneObject>> points;
    FIELDS(WaypointPath, points)
};

// An authoring tool for hand-made tracks: it travels a path and drops a numbered waypoint marker on the
// ground about every ten units.
class MovePack : public Behaviour {
public:
    Handle<WaypointPath> pm;
    float velocity = 5.0f;
    Handle<SceneObject> pointParent;
    Handle<SceneObject> wayPointPref;
    FIELDS(MovePack, pm, velocity, pointParent, wayPointPref)

private:
    void OnStart() override;
    void OnFrame() override;
    void CreatePoint();

    Vector3 savePosition;
    std::vector<Handle<SceneObject>> waypoints;
    int count = 1;     // the next marker's number
    size_t index = 0;  // the path point ahead
};

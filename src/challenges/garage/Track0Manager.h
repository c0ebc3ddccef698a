#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"

// Switches the garage hall between the views of its pages. The hall's wall would stand in the camera's way.
class Track0Manager : public Behaviour {
public:
    void TrackView();
    void VehicleSelectView();
    void TeamSelectView();

    static inline Handle<Track0Manager> instance;

    Handle<SceneObject> viewSelectVehicle;
    Handle<SceneObject> viewSelectVihicle1;  // the team's view
    Handle<SceneObject> hallWall;
    FIELDS(Track0Manager, viewSelectVehicle, viewSelectVihicle1, hallWall)

private:
    void OnStart() override { instance = this; }
};

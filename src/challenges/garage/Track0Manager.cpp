/*
 * Shows and hides the hall's objects for each view; handles that are empty are skipped, and only
 * TrackView hides both selection views.
 */
#include "challenges/garage/Track0Manager.h"

namespace {

void Show(const Handle<SceneObject>& anObject, bool aVisible) {
    if (anObject) anObject->SetActive(aVisible);
}

}  // namespace

void Track0Manager::TrackView() {
    Show(viewSelectVehicle, false);
    Show(viewSelectVihicle1, false);
    Show(hallWall, true);
}

void Track0Manager::VehicleSelectView() {
    Show(viewSelectVehicle, true);
    Show(hallWall, false);
}

void Track0Manager::TeamSelectView() {
    Show(viewSelectVihicle1, true);
    Show(hallWall, false);
}

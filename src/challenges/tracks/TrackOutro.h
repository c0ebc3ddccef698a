#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class VehicleScript;
struct TrackData;

// Follows the player's vehicle with the track's television cameras, zooming in as it drives away. A camera is
// named for the waypoints that it covers, as in "CameraTV3_40_62".
class TrackOutro : public Behaviour {
public:
    void Initialize(const TrackData& aTrackData);
    void UpdatePositions();
    void DestroyTrackOutro();

private:
    struct TVCamera {
        Handle<SceneObject> object;
        int firstWaypoint = 0;
        int lastWaypoint = 0;
    };

    void OnFrame() override;
    void CollectCameras(const SceneObject& aRoot);
    void SwitchTo(SceneObject& aCamera);

    Handle<VehicleScript> targetVehicle;
    std::vector<TVCamera> cameraObjects;
    Handle<SceneObject> currentCameraObject;
    bool active = true;
};

#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class Camera;
class VehicleScript;

// The garage's view of the current vehicle: dragging sideways spins around it and dragging up and down zooms,
// both with inertia. The pages add it to the active camera and switch that camera's own script off meanwhile.
class CameraRotateVehicleScript final : public Behaviour {
public:
    enum class SubScenes { VehicleSelect, WeaponSelect, UpgradeSelect };
    NESTED_ENUM_NAMES(SubScenes, VehicleSelect, WeaponSelect, UpgradeSelect)

    // Starts over from that page's camera point.
    void SetSubScene(SubScenes aSubScene);
    static bool IsPointerOverUIObject();

    static inline Handle<CameraRotateVehicleScript> instance;
    SubScenes subScene = SubScenes::VehicleSelect;

private:
    int Order() const override { return HookOrder::cameras; }
    void OnCreate() override;
    void OnFrame() override;
    void Approach(Vector3 aFocus, float aDistance);
    void ReadDrag();

    Handle<Camera> cameraComponent;
    Vector3 lookAt;              // the sub-scene's display dummy
    float cameraYOffset = 0.0f;  // it never sinks below the height at which it started
    Vector2 mouseClick;
    Vector2 zoomMouseClick;
    bool canUpdate = false;  // the drag did not begin on a widget
    float rotZ = 0.0f;       // degrees per frame
    float fov = 0.0f;        // likewise
};

#pragma once

#include <string_view>
#include <vector>

#include "vehicles/parts/CoverControllerScript.h"

// The rear doors of the hearse and the armoured truck. On any other vehicle it does nothing.
class DoorsControllerScript final : public CoverControllerScript {
public:
    void Initialize(std::string_view aVehicleName);

private:
    struct Door {
        Handle<SceneObject> object;
        Quaternion closed;
        Quaternion open;
    };

    void AddDoor(std::string_view aName, float aSwing);
    void Pose(float anOpenness) override;

    std::vector<Door> doors;
};

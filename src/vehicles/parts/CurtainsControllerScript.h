#pragma once

#include <array>
#include <string_view>

#include "vehicles/parts/CoverControllerScript.h"

// The camper's roof curtains, which draw back to nothing. On any other vehicle it does nothing.
class CurtainsControllerScript final : public CoverControllerScript {
public:
    void Initialize(std::string_view aVehicleName);

private:
    void Pose(float anOpenness) override;

    std::array<Handle<SceneObject>, 2> curtains;
};

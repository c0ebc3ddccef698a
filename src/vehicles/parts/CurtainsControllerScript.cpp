#include "vehicles/parts/CurtainsControllerScript.h"

#include "foundation/Utils.h"

namespace {
// Local x scales: drawn shut they span the window, drawn back they are gone.
constexpr float closedWidth = 1.0f;
constexpr float openWidth = 0.0f;
}  // namespace

void CurtainsControllerScript::Initialize(std::string_view aVehicleName) {
    if (aVehicleName != "Camper") return;
    curtains = {Utils::FindChild(&Object(), "CamperCurtainLeft"),
                Utils::FindChild(&Object(), "CamperCurtainRight")};
}

void CurtainsControllerScript::Pose(float anOpenness) {
    for (const Handle<SceneObject>& curtain : curtains) {
        if (curtain)
            curtain->SetLocalScale(
                curtain->LocalScale().WithX(closedWidth + (openWidth - closedWidth) * anOpenness));
    }
}

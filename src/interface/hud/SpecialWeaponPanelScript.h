#pragma once

#include "interface/PanelScript.h"
#include "interface/hud/VehicleIndicators.h"

class SpecialWeaponScript;
class UiText;

// The view of one special weapon while the player steers it: the time it has left (or, for the guided
// missile, the distance to what lies ahead), a sight fixed where the weapon aims, and markers over the
// others.
class SpecialWeaponPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override { LogButton(aButtonName); }
    // "05:00" for 65 s: the whole minutes are dropped.
    static std::string TimeText(float aSeconds);

private:
    void InitializeSpecific() override;
    void ShutDownSpecific() override { indicators.Destroy(); }
    void OnFrame() override;
    void OnLateFrame() override { indicators.Update(); }
    void SetCrossHair();

    Handle<SpecialWeaponScript> specialWeaponScript;
    Handle<UiText> timer;
    bool isTime = true;
    VehicleIndicators indicators;
};

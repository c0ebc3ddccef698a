#pragma once

#include "interface/PanelScript.h"
#include "interface/hud/RaceTimeData.h"
#include "interface/hud/SpeedoData.h"
#include "interface/hud/VehicleIndicators.h"

class CanvasGroup;
class UiImage;
class UiText;

// The HUD: the current vehicle's clock, speed and weapon bars, a name tag over each of the others, and the
// pause keys.
class GamePanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override { LogButton(aButtonName); }
    void OnPauseClick();
    bool IsWeaponEnable() const { return weaponsEnabled; }

    bool weaponsEnabled = false;  // the vehicle's flag, as last seen
    int holdKeys = 0;             // 1 swallows the next release of a pause key

private:
    void OnFrame() override;
    void OnLateFrame() override;
    int Order() const override { return HookOrder::afterCameras; }
    void InitializeSpecific() override;
    void ShutDownSpecific() override;
    Routine Sequence() override;
    void SkipSequence() override;

    bool ShouldPause();
    void FollowCurrentVehicle();
    void SetupWeapons();
    void UpdateTime();
    void UpdateSpeedo();
    void UpdateWeapons();

    Handle<UiText> textHour, textMinute, textSec;  // the minutes, the seconds and the hundredths
    Handle<UiText> textSpeed;
    Handle<UiImage> specialBar, primaryBar, secondaryBar;
    Handle<CanvasGroup> SpecialButton;
    DERIVED_FIELDS(GamePanelScript, PanelScript, textHour, textMinute, textSec, textSpeed, specialBar,
                   primaryBar, secondaryBar, SpecialButton)

    Handle<VehicleScript> vehicleScript;
    RaceTimeData raceTimeData;
    SpeedoData speedoData;
    VehicleIndicators indicators;
    bool specialAvailable = false, primaryAvailable = false, secondaryAvailable = false;
};

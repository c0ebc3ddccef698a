#pragma once

#include "interface/PanelScript.h"
#include "interface/hud/RaceTimeData.h"

class Slider;
class UiText;
class VehicleScript;

// The children of the page "GameModes": what only one kind of challenge shows beside the HUD. The facade
// opens the one of the current challenge and closes the others.

// A race: the lap and the place of the current vehicle. While it is open it also keeps the race order of
// every vehicle, which nothing else does.
class BattlePanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override { LogButton(aButtonName); }
    Handle<UiText> textlapCurrent, textCurrentPos;
    DERIVED_FIELDS(BattlePanelScript, PanelScript, textlapCurrent, textCurrentPos)

private:
    void InitializeSpecific() override { initialized = true; }
    void OnFrame() override;

    Handle<VehicleScript> vehicleScript;
    bool initialized = false;
};

// A team battle: the takedowns of both sides, shown once the weapons are armed.
class TeamPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override { LogButton(aButtonName); }
    Handle<UiText> textScore;
    Handle<SceneObject> scoreObj;
    DERIVED_FIELDS(TeamPanelScript, PanelScript, textScore, scoreObj)

private:
    void InitializeSpecific() override;
    void OnFrame() override;

    bool initialized = false, scoreVisible = false;  // for the whole run
};

// A boss fight: the boss's name and health, and the time that is left, which runs only while this is open.
class BossPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override { LogButton(aButtonName); }
    Handle<UiText> textTimer, textBossName;
    Handle<Slider> bossHP;
    DERIVED_FIELDS(BossPanelScript, PanelScript, textTimer, textBossName, bossHP)

private:
    void InitializeSpecific() override;
    void OnFrame() override;

    Handle<VehicleScript> bossVehicleScript;
    RaceTimeData raceTimeData;
};

class Challenge37Script;

// The finale's boss, from the finale's own script once it exists.
class EndBossPanelScript final : public PanelScript {
public:
    Handle<UiText> textTimer, bossName;
    Handle<Slider> healthBar;
    DERIVED_FIELDS(EndBossPanelScript, PanelScript, textTimer, bossName, healthBar)

private:
    void InitializeSpecific() override;
    void OnFrame() override;

    Handle<Challenge37Script> challenge37Script;
    RaceTimeData raceTimeData;
};

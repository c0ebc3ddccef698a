/*
 * Fills the panels that belong to one kind of challenge, each by polling shared state every frame
 * rather than by being told of changes. InitializeSpecific picks the source on opening, and
 * OnFrame writes it into the widgets. A missing widget or source is passed over, so its last text
 * stays on show. The race panel also drives the ordering of the vehicles.
 */
#include "interface/hud/GameModePanels.h"

#include <cctype>

#include <fmt/format.h>

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "interface/InterfaceHelper.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

void BattlePanelScript::OnFrame() {
    SkipSequenceOnSubmit();
    vehicleScript = Vehicles::currentVehicle;
    if (vehicleScript) {
        if (textlapCurrent) {
            textlapCurrent->text =
                fmt::format("{}/{}", vehicleScript->race.lap, Challenges::currentChallengeData.laps);
        }
        if (textCurrentPos) {
            textCurrentPos->text =
                fmt::format("{}/{}", vehicleScript->race.position, Vehicles::allVehicles.size());
        }
    }
    // Called after the text is written, so the place on show is the one worked out a frame
    // earlier. It runs without a current vehicle too.
    Vehicles::UpdatePositions();
}

void TeamPanelScript::InitializeSpecific() {
    // Hides the score on the first opening only. Hiding it again later would leave it hidden,
    // because scoreVisible stays true and OnFrame would not show it a second time.
    if (initialized) return;
    if (scoreObj) scoreObj->SetActive(false);
    initialized = true;
}

void TeamPanelScript::OnFrame() {
    SkipSequenceOnSubmit();
    if (!scoreVisible && Vehicles::currentVehicle && Vehicles::currentVehicle->weapons.enabled) {
        if (scoreObj) scoreObj->SetActive(true);
        scoreVisible = true;
    }
    const ChallengeProgressData& progress = Challenges::currentChallengeProgressData;
    if (textScore)
        textScore->text = fmt::format("{:02} - {:02}", progress.playersTakeDowns, progress.AITakeDowns);
}

void BossPanelScript::InitializeSpecific() {
    // The first AI vehicle is taken as the boss. With none, the name and the health bar are left
    // alone.
    bossVehicleScript = Vehicles::aiVehicles.empty() ? nullptr : Vehicles::aiVehicles.front();
    raceTimeData = {};
    if (bossVehicleScript && textBossName)
        textBossName->text = InterfaceHelper::UpperCase(bossVehicleScript->data.name);
}

void BossPanelScript::OnFrame() {
    SkipSequenceOnSubmit();
    raceTimeData.Update(Challenges::currentChallengeData.defaultTimeAsSeconds);
    if (textTimer) textTimer->text = raceTimeData.ToCountDownText();
    if (bossVehicleScript && bossHP) bossHP->SetValue(bossVehicleScript->data.healthAsPercentage);
}

void EndBossPanelScript::InitializeSpecific() {
    challenge37Script = Challenge37Script::instance;
    raceTimeData = {};
}

void EndBossPanelScript::OnFrame() {
    // The finale's script may appear after this page opens, so each frame looks again. The widgets
    // are first filled on the frame after it is found.
    if (!challenge37Script) {
        challenge37Script = Challenge37Script::instance;
        return;
    }
    if (bossName) bossName->text = InterfaceHelper::UpperCase(challenge37Script->bossName);
    raceTimeData.Update(challenge37Script->bossTimer);
    if (textTimer) textTimer->text = raceTimeData.ToCountDownText();
    if (healthBar) healthBar->SetValue(challenge37Script->bossHealth);
}

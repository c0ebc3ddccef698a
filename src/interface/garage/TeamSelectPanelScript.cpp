/*
 * Fills the team slots with car icons and turns a click on a slot into the current vehicle for the
 * pages that follow. Initialisation finds the icon widgets, draws them by vehicle key and puts the
 * garage into its team view; a later call can redraw them by variant name. Choosing a slot or
 * going back restores the track view and fades on, while starting the race saves the profile
 * first.
 */
#include "interface/garage/TeamSelectPanelScript.h"

#include "challenges/garage/Track0Manager.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "foundation/Audio.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "services/AdManager.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

void GarageTrackView() {
    if (Track0Manager::instance) Track0Manager::instance->TrackView();
}

}  // namespace

void TeamSelectPanelScript::InitializeSpecific() {
    for (std::size_t slot = 0; slot < iconCars.size(); ++slot) {
        const Handle<SceneObject> icon =
            Object().FindDescendant("TeamSelectSlot" + std::to_string(slot + 1) + "Icon");
        // Widget names count from 1 and the array from 0, so slot 0 is TeamSelectSlot1Icon. A
        // missing widget leaves a null handle, which ShowIcons skips.
        iconCars[slot] = icon ? icon->Get<UiImage>() : nullptr;
    }
    ShowIcons(false);
    if (Track0Manager::instance) Track0Manager::instance->TeamSelectView();
}

void TeamSelectPanelScript::InitTeamVehicle() {
    ShowIcons(true);
}

void TeamSelectPanelScript::ShowIcons(bool aByVariantName) {
    for (std::size_t slot = 0; slot < iconCars.size(); ++slot) {
        if (!iconCars[slot]) continue;
        const Handle<VehicleScript> member =
            slot < Vehicles::teamVehicles.size() ? Vehicles::teamVehicles[slot] : nullptr;
        // A profile can leave a place empty; its slot then shows nothing rather than failing the page.
        if (!member) {
            iconCars[slot]->sprite = nullptr;
            continue;
        }
        const std::string& name = aByVariantName ? member->data.name : member->data.key;
        Log::Info("car name: {}", name);
        iconCars[slot]->sprite = Interface::vehicleSprites ? Interface::vehicleSprites->Find(name) : nullptr;
    }
}

void TeamSelectPanelScript::OnTeamClick(int anIndex) {
    // Index 1 is teamVehicles[0]; 0, or 5 in a team of four, gives no member and ends in the
    // refusal sound.
    const bool inRange = anIndex >= 1 && anIndex <= static_cast<int>(Vehicles::teamVehicles.size());
    const Handle<VehicleScript> member = inRange ? Vehicles::teamVehicles[anIndex - 1] : nullptr;
    if (!member) {
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    GarageTrackView();
    // Set before the fade, because ShowVehicleSelect places whatever car is current.
    Vehicles::currentVehicle = member;
    Interface::teamMember = anIndex;
    Interface::Fade("DefaultIn", [] { Interface::ShowVehicleSelect(); });
    Audio::PlaySFX("Interface/Select");
}

void TeamSelectPanelScript::OnBackClick() {
    // PreShowChallengeSelect makes the main car current again if a team car was chosen here.
    Interface::Fade("DefaultIn", [] { Interface::PreShowChallengeSelect(); });
    Audio::PlaySFX("Interface/Back");
    GarageTrackView();
}

void TeamSelectPanelScript::OnRaceClick() {
    User::Save();
    Interface::Fade("DefaultIn", [] { Interface::ShowLoading(); });
    Audio::PlaySFX("Interface/Select");
    if (AdManager::instance) AdManager::instance->ShowAdUnit("race");
}

#pragma once

#include <array>

#include "interface/PanelScript.h"

class UiImage;

// The team page between challenge select and vehicle select for a team battle: the four team slots with the
// icon of each car. Choosing a slot opens vehicle select on that slot in team mode. Its buttons are bound to
// the handlers in the scene, so the name handler does nothing. A slot that holds no car shows no icon and
// cannot be chosen.
class TeamSelectPanelScript final : public PanelScript {
public:
    void OnTeamClick(int anIndex);  // the team slot, from 1
    void OnBackClick();
    void OnRaceClick();
    // The icons by the names that the variants carry in the profile, rather than the vehicle names.
    void InitTeamVehicle();

    std::array<Handle<UiImage>, 4> iconCars;  // "TeamSelectSlot" + 1 to 4 + "Icon"

private:
    void InitializeSpecific() override;
    void ShowIcons(bool aByVariantName);
};

#pragma once

#include "interface/PanelScript.h"

class UiImage;
class UiText;

// The page "Cinematic" over the track's opening shots: the track, the kind of challenge, what it pays and
// what the prestige bonus asks, with a button that skips the shots.
class CinematicPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override;

    // The prestige line, with the time already written.
    static std::string PrestigeTarget(const struct ChallengeData& aChallenge, const std::string& aTime);

private:
    void InitializeSpecific() override;

    Handle<UiText> trackName, prizeMoney, prestigeBonus, prestigeBonusTargetText;
    Handle<UiImage> gameModeIcon;
};

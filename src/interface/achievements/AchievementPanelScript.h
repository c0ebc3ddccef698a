#pragma once

#include "interface/PanelScript.h"

// The pop-up bar that names a completed achievement. A second one within the four seconds takes over the
// same bar and starts the four seconds again. Its motion is the bar's own tweens, which this restarts.
class AchievementPanelScript final : public PanelScript {
public:
    static constexpr float shownSeconds = 4.0f;  // game time

    void ShowAchievement(int anAchievementIndex);
    void HideAchievement();

    Handle<SceneObject> bar, header, description;
};

// The list of the twelve achievements with their progress and a cup lit for each one completed. It reads the
// profile at every opening and writes nothing; its reset button leads to the new-game confirmation. It
// replaces the base's frame step, so the skip key does nothing here.
class AchievementsPanelScript final : public PanelScript {
public:
    static constexpr int rowCount = 12;

    void OnButton(const std::string& aButtonName) override;
    void UpdateAllAchievements();

private:
    void InitializeSpecific() override;
    void OnFrame() override {}
};

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "interface/PanelScript.h"

class SpriteSheet;
class UiImage;
class UiText;

// Shows unlocked things one at a time over whatever page is open, each in its own view with an OK button,
// and closes itself when the queue is done: the results page waits for that. An unlock queued while the page
// runs is shown too, and one already queued is not shown twice. The sequence is what empties the queue, so
// the page must run it at every opening.
class UnlocksPanelScript final : public PanelScript {
public:
    static constexpr std::string_view viewNames[] = {"UnlockChallenge", "UnlockHp", "UnlockVehicle",
                                                     "UnlockWeapon"};

    void Show(const std::string& anUnlockType, const std::string& anUnlockName);
    void OnOkClick();
    void UnlockSetActive(const std::string& anUnlockType, const std::string& anUnlockName, bool aState);

    std::vector<std::string> unlockQueue;  // type + "_" + name, in arrival order
    std::string currentUnlock;             // none while no view waits for its OK
    Handle<SceneObject> unlockBackgroundButton;
    Handle<SceneObject> lastView;

private:
    void InitializeSpecific() override;
    Routine Sequence() override;
    void SkipSequence() override;
    Routine WaitForUnlockDone(std::string aKey);
    void HideAllChildren();
    Handle<SceneObject> View(const std::string& anUnlockType) const;
    void FillChallenge(SceneObject& aView, const std::string& aNumber);
    void FillVehicle(SceneObject& aView, const std::string& aName);
    void FillWeapon(SceneObject& aView, const std::string& aKey);
};

// One view of the unlocks page; its buttons' names go on to the page, which does nothing with them.
class UnlockViewPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override;
};

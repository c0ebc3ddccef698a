#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class Button;

// The base of every page. Opening a page wires each of its buttons to OnButton by name, gives it a hover
// sound and, when its name contains one of the tags below, a key; then the page's opening sequence runs. So a
// button is either bound to a handler in the scene or acted on in OnButton, never both.
class PanelScript : public Behaviour {
public:
    virtual void OnButton(const std::string& /*aButtonName*/) {}
    void OnButton(const SceneObject& aButtonObject) { OnButton(aButtonObject.Name()); }

    bool sequenceRunOnce = true;  // later openings go straight to SkipSequence
    bool sequenceSkippable = true;
    bool skip = false;  // the player has asked to skip since the page opened
    bool sequenceInProgress = false;
    bool sequenceRanOnce = false;

    std::vector<std::string> submitButtons{"Start",  "Race",    "ChallengeSelectCampBtn",
                                           "Done",   "Ok",      "Skip",
                                           "Resume", "QuitYes", "CreditsNextBtn"};
    std::vector<std::string> cancelButtons{"BackBtn", "PauseQuit", "ResultsQuit", "QuitNo"};
    std::vector<std::string> buyButtons{"VehicleSelectWeaponsBtn"};
    std::vector<std::string> customizeButtons{"VehicleSelectUpgradesBtn", "Retry"};
    std::vector<std::string> previousButtons{"ChallengeSelectCampPreviousBtn", "VehicleSelectPreviousCarBtn"};
    std::vector<std::string> nextButtons{"ChallengeSelectCampNextBtn", "VehicleSelectNextCarBtn"};
    FIELDS(PanelScript, sequenceRunOnce, sequenceSkippable, submitButtons, cancelButtons, buyButtons,
           customizeButtons, previousButtons, nextButtons)

protected:
    // An override of the first two calls the base. A page that replaces the third loses the skip latch.
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    virtual void Initialize();
    virtual void InitializeSpecific() {}
    virtual void ShutDown();
    virtual void ShutDownSpecific() {}
    virtual void StartSequence();
    virtual Routine Sequence();
    virtual void SkipSequence();

    // In real time; it ends early once the player has asked to skip.
    Routine WaitForSecondsSkippable(float aDelaySeconds);

    // The frame step of the pages that show while driving, where the skip keys mean other things: holding
    // the submit button ends the sequence.
    void SkipSequenceOnSubmit();
    void LogButton(const std::string& aButtonName) const;
    void LogSequence() const;

    std::vector<Handle<Button>> buttons;  // found at the last opening, inactive ones included

private:
    void SetButtons();
    void AddInputTrigger(Button& aButton);
    void ClearButtons();
};

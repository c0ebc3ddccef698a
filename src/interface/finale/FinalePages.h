#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "interface/PanelScript.h"

// The two pages around the finale. The pre-credits page films the player's car from five angles while it
// drives itself down the highway, then hands over to the track intro. The credits page scrolls the credits
// over the drive home and moves the finale on to its results at the end or on its next button.

class PreCreditsPanelScript final : public PanelScript {
public:
    std::string storedCameraSettings;
    Vector3 storedPosition;
    Vector3 storedRotation;
    Handle<SceneObject> storedCameraTarget;

    static constexpr const char* cameraSets[] = {"DynWheelLeft", "DynHoodRight", "DynFarRight",
                                                 "DynHelicopter"};
    static constexpr float glideSeconds = 3.0f;

protected:
    void InitializeSpecific() override;
    Routine Sequence() override;
    void SkipSequence() override;

private:
    // Eases the follow camera's offset (or its turn) back to where it was when the page opened.
    static Routine Glide(bool aRotation, Vector3 anEnd, float aSeconds);
    void ShowCameraSet(const char* aSet) const;
};

// Up and down arrows scroll by hand; the next button appears after 10 s.
class CreditsPanelScript final : public PanelScript {
public:
    void OnButton(const std::string& aButtonName) override;
    void ShowNextButton() const;

    Handle<SceneObject> creditsPlanes;
    Handle<SceneObject> nextButton;
    float offSet = 0.0f;
    float minOffset = -716.0f;
    float maxOffset = 2048.0f;
    float manualScrollSpeed = 200.0f;
    float autoScrollSpeed = 50.0f;
    Vector3 offSetVector3;
    bool scroll = false;

    static constexpr float nextButtonDelay = 10.0f;

protected:
    void InitializeSpecific() override;
    void OnFrame() override;
};

void RegisterFinalePageComponents();

#pragma once

#include "combat/effects/BlinkerTemplates.h"

// A flag that goes on and off in a rhythm, until the rhythm's last step is spent. It is on TimeLord's list
// for as long as it is active; TimeLord advances it when `autoUpdate` is set, and otherwise its owner must.
class Blinker {
public:
    explicit Blinker(const BlinkerTemplates::Template& aTemplate);
    Blinker(const Blinker&) = delete;
    Blinker& operator=(const Blinker&) = delete;
    ~Blinker();

    void Update();
    void DestroyBlinker();
    // The start delay and the intervals that are left.
    float GetTotalTime() const;
    bool State() const { return !blinkData.empty() && blinkData.front().state; }

    bool active = true;
    bool autoUpdate;
    bool useUnscaledDeltaTime;
    float startDelay;
    float totalTime = 0.0f;

private:
    void EndBlink();

    std::vector<BlinkData> blinkData;  // the current step first
};

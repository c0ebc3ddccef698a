#pragma once

#include <vector>

// One step of a blinker's rhythm: after a delay, so many blinks at an interval. Times are seconds.
struct BlinkData {
    BlinkData() : BlinkData(1.0f, 0.1f, -1) {}
    BlinkData(float anInterval, float aDuration, int anAmount)
        : BlinkData(0.0f, anInterval, aDuration, anAmount) {}
    BlinkData(float aDelay, float anInterval, float aDuration, int anAmount)
        : delay(aDelay),
          interval(anInterval),
          sourceInterval(anInterval),
          duration(aDuration),
          sourceDuration(aDuration),
          amount(anAmount) {}

    float delay;
    float interval;  // from the start of one blink to the next
    float sourceInterval;
    bool state = false;
    float duration;
    float sourceDuration;
    int amount;  // blinks left; -1 never ends
};

// The rhythms that a Blinker can be made from.
struct BlinkerTemplates {
    struct Template {
        bool autoUpdate = true;
        bool useUnscaledDeltaTime = false;
        float startDelay = 1.0f;
        std::vector<BlinkData> list;
    };

    static Template PickUp();
    static Template Crate();
    static Template Invincible();
    static Template Mine();
};

#pragma once

#include <memory>
#include <vector>

#include "combat/effects/Blinker.h"
#include "engine/scene/Behaviour.h"

class TimeManipulation;

// Eases the time scale for slow motion, and shortens the physics step and the longest frame in proportion, so
// that physics keeps its real-time rate. It also drives the blinkers. It runs in real time, even in a pause.
class TimeLord final : public Behaviour {
public:
    enum class EaseTypes { In, Out };

    static void Initialize();

    // Eases from the present scale, beginning with the next frame. Of several changes the oldest decides.
    static std::shared_ptr<TimeManipulation> Manipulate(float aTargetTime, float aDuration, EaseTypes aType);
    // Back to normal speed at once, dropping every change.
    static void ResetTime();
    static void RegisterTimeManipulation(std::shared_ptr<TimeManipulation> aTimeManipulation);
    static void DeRegisterTimeManipulation(const TimeManipulation& aTimeManipulation);

    // A blinker registers and deregisters itself.
    static std::unique_ptr<Blinker> CreateBlinker(const BlinkerTemplates::Template& aBlinkerTemplate);
    static void RegisterBlinker(Blinker& aBlinker);
    static void DeRegisterBlinker(const Blinker& aBlinker);

    static inline Handle<TimeLord> instance;
    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    // What normal speed is: the engine's values at start-up.
    static inline float sourceTimeScale = 1.0f;
    static inline float sourceFixedDeltaTime = 0.0f;
    static inline float sourceMaximumDeltaTime = 0.0f;
    static inline std::vector<Blinker*> blinkers;
    static inline std::vector<std::shared_ptr<TimeManipulation>> timeManipulations;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};

// One eased change of the time scale. It starts from the values at its making, also after a delay.
class TimeManipulation {
public:
    TimeManipulation(float aTargetTimeScale, float aDuration, TimeLord::EaseTypes anEaseType);

    void Update(float anUnscaledDeltaTime);

    float delay = 0.0f;  // real seconds before the easing starts

private:
    struct Pace {
        float timeScale;
        float fixedDeltaTime;
        float maximumDeltaTime;
    };

    Pace current;
    Pace target;
    float duration = 0.0f;
    float sourceDuration;
    TimeLord::EaseTypes easeType;
};

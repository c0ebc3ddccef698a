#pragma once

#include <cstdint>
#include <functional>

// A moment on the player's wall clock.
struct LocalDateTime {
    int year = 2000;
    int month = 1;  // from 1
    int day = 1;    // from 1
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970 began, as if this time zone were the only one.
    int64_t ToSeconds() const;
    static LocalDateTime FromSeconds(int64_t aSeconds);

    auto operator<=>(const LocalDateTime&) const = default;
};

// The clocks, in seconds. They move only when a frame begins, by the time that Frame::Run is given.
class Time {
public:
    // Game time since the last frame; inside a physics hook, the physics step.
    static float Delta() { return inPhysicsStep ? physicsStep : delta; }
    static float UnscaledDelta() { return unscaledDelta; }
    static float SmoothDelta() { return smoothDelta; }

    static float Now() { return static_cast<float>(gameTime); }
    static float Real() { return static_cast<float>(realTime); }
    static int64_t FrameCount() { return frameCount; }

    // At scale 0 no physics step runs and Delta is 0, but hooks and real-time waits go on.
    static float Scale() { return scale; }
    static void SetScale(float aScale);

    // In game time.
    static float PhysicsStep() { return physicsStep; }
    static void SetPhysicsStep(float aSeconds);

    // A frame passes at most this much game time, so that a hitch cannot snowball.
    static float MaxFrameTime() { return maxFrameTime; }
    static void SetMaxFrameTime(float aSeconds);

    static bool InPhysicsStep() { return inPhysicsStep; }

    // How far the frame has come from the last physics step towards the next, from 0 to 1.
    static float PhysicsBlend();

    // The system's calendar, unless another was set.
    static LocalDateTime LocalNow();
    static void SetCalendar(std::function<LocalDateTime()> aCalendar);

private:
    friend class Frame;
    friend class Timers;

    static void BeginFrame(float aRealSeconds);
    static bool TakePhysicsStep();

    static inline float delta = 0.0f;
    static inline float unscaledDelta = 0.0f;
    static inline float smoothDelta = 0.0f;
    static inline float scale = 1.0f;
    static inline float physicsStep = 1.0f / 60.0f;
    static inline float maxFrameTime = 1.0f / 3.0f;
    static inline double gameTime = 0.0;
    static inline double realTime = 0.0;
    static inline double unsimulated = 0.0;
    static inline int64_t frameCount = 0;
    static inline bool inPhysicsStep = false;
};

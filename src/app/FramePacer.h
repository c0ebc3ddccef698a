#pragma once

#include <chrono>
#include <optional>

// Spaces a paced game's pictures evenly, and has each frame simulate the time up to the moment that its
// picture is due. Motion on the screen then keeps time with the clock however long each picture took to
// draw, where simulating the time between two frames' starts would show one frame's drawing time in the
// next frame's motion. A frame that ends late starts the spacing afresh rather than hurrying the next
// picture; its lost time goes into the next frame's simulation, so the game's clock never falls behind.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Step {
        double seconds = 0.0;                  // for the frame to simulate
        std::optional<Clock::time_point> due;  // when its picture should appear; none when unpaced
    };

    explicit FramePacer(Clock::time_point aStart) : lastMoment(aStart) {}

    // At a frame's start. At 0 frames a second or less the frame is unpaced and simulates the time since
    // the last one began.
    Step Begin(Clock::time_point aNow, int aFramesPerSecond);
    // Once its picture is shown, or the frame has ended without one.
    void End(Clock::time_point aNow);

private:
    Clock::time_point lastMoment;  // that the last frame simulated up to
    std::optional<Clock::time_point> lastDue;
    std::optional<Clock::time_point> lastShown;
    Clock::duration share{};
};

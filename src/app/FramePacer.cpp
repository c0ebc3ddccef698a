#include "app/FramePacer.h"

#include <algorithm>

namespace {

// A picture shown within this share of a frame after its moment counts as on time, so that the swap's own
// cost does not creep into the spacing.
constexpr int onTimeShare = 4;

}  // namespace

FramePacer::Step FramePacer::Begin(Clock::time_point aNow, int aFramesPerSecond) {
    if (aFramesPerSecond <= 0) {
        const double seconds = std::chrono::duration<double>(aNow - lastMoment).count();
        lastMoment = aNow;
        lastDue.reset();
        lastShown.reset();
        return {seconds, std::nullopt};
    }
    share =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / aFramesPerSecond));
    const Clock::time_point due = std::max(lastShown.value_or(aNow) + share, aNow);
    const double seconds = std::chrono::duration<double>(due - lastMoment).count();
    lastMoment = due;
    lastDue = due;
    return {seconds, due};
}

void FramePacer::End(Clock::time_point aNow) {
    if (!lastDue) return;
    lastShown = aNow - *lastDue <= share / onTimeShare ? *lastDue : aNow;
}

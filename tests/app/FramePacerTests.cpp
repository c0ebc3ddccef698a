#include "app/FramePacer.h"
#include "support/TestSupport.h"

namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

const Clock::time_point start{};
constexpr double thirtieth = 1.0 / 30.0;

}  // namespace

// On time, pictures are a thirtieth apart and each frame simulates exactly that, however long the swap after
// the wait took: up to a quarter of a frame counts as on time.
TEST(FramePacer, OnTimePicturesAreEvenlySpacedAndEachFrameSimulatesTheSpacing) {
    FramePacer pacer(start);
    Clock::time_point shown = start;
    for (const auto swap : {0us, 500us, 3000us, 8000us}) {
        SCOPED_TRACE(swap.count());
        const FramePacer::Step step = pacer.Begin(shown, 30);
        ASSERT_TRUE(step.due);
        EXPECT_NEAR(std::chrono::duration<double>(*step.due - shown).count(), thirtieth, 1e-6);
        EXPECT_NEAR(step.seconds, thirtieth, 1e-6);
        shown = *step.due;
        pacer.End(shown + swap);
    }
}

// A late picture starts the spacing afresh, and the next frame simulates its lost time as well, so that the
// game's clock stays with the real one.
TEST(FramePacer, ALateFrameIsNotHurriedAfterAndItsTimeIsNotLost) {
    FramePacer pacer(start);
    const FramePacer::Step first = pacer.Begin(start, 30);
    const Clock::time_point late = *first.due + 12ms;
    pacer.End(late);

    const FramePacer::Step next = pacer.Begin(late + 100us, 30);
    EXPECT_NEAR(std::chrono::duration<double>(*next.due - late).count(), thirtieth, 1e-6);
    EXPECT_NEAR(first.seconds + next.seconds, std::chrono::duration<double>(*next.due - start).count(), 1e-6);

    // A frame that begins more than a share after the last picture, after a stall, is due at once.
    pacer.End(*next.due);
    const Clock::time_point now = *next.due + 40ms;
    EXPECT_EQ(pacer.Begin(now, 30).due, now);
}

TEST(FramePacer, UnpacedFramesSimulateTheTimeSinceTheLastBeganAndWaitForNothing) {
    FramePacer pacer(start);
    const FramePacer::Step paced = pacer.Begin(start, 60);
    pacer.End(*paced.due);
    const FramePacer::Step unpaced = pacer.Begin(*paced.due + 7ms, 0);
    EXPECT_FALSE(unpaced.due);
    EXPECT_NEAR(unpaced.seconds, 0.007, 1e-6);
    EXPECT_NEAR(pacer.Begin(*paced.due + 12ms, -1).seconds, 0.005, 1e-6);
}

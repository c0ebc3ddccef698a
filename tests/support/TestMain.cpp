/*
 * Runs the tests on SDL's offscreen video driver and fails a test that ends with faults still
 * counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Error.h"

namespace {

class FaultCheck : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        if (const int count = Faults::Take())
            ADD_FAILURE() << count << " faults, the last: " << Faults::Last();
    }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FaultCheck);
    return RUN_ALL_TESTS();
}

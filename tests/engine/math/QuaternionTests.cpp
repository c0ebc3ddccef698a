#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "support/TestSupport.h"

// The game turns cars, guns and cameras through these rules without checking them, so each case is one
// that a sign or order mistake would break quietly.

TEST(QuaternionEuler, TurnsAboutZThenXThenY) {
    const struct {
        Vector3 angles, along, expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  // a positive yaw takes +z towards +x
        {{90, 0, 0}, Vector3::forward, -Vector3::up},    // a positive pitch dips the nose
        {{0, 0, 90}, Vector3::right, Vector3::up},       // a positive roll lifts +x
        // z first, then x, then y: the roll lifts +x to +y, the pitch tips +y forward, the yaw turns
        // forward to +x. Any other order lands elsewhere.
        {{90, 90, 90}, Vector3::right, Vector3::right},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles.x << "," << c.angles.y << "," << c.angles.z);
        EXPECT_TRUE(Near(Quaternion::Euler(c.angles) * c.along, c.expected));
    }
}

TEST(QuaternionEuler, ReadsBackInItsRanges) {
    const struct {
        Vector3 written, read;
    } cases[] = {{{-10, 0, 0}, {350, 0, 0}}, {{30, -90, 400}, {30, 270, 40}}, {{0, 0, 0}, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.written.x << "," << c.written.y << "," << c.written.z);
        EXPECT_TRUE(Near(Quaternion::Euler(c.written).EulerAngles(), c.read, 1e-3f));
    }
}

TEST(QuaternionLook, SurvivesDegenerateDirections) {
    EXPECT_EQ(Quaternion::Look(Vector3::zero), Quaternion::identity);
    // Parallel to the up hint: the shortest arc from +z, so +z ends up pointing straight up.
    EXPECT_TRUE(Near(Quaternion::Look(Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Near(Quaternion::Look({0, -3, 0}) * Vector3::forward, -Vector3::up));
    EXPECT_TRUE(Near(Quaternion::Look({1, 0, 0}) * Vector3::up, Vector3::up));
}

TEST(QuaternionLerp, GoesTheShortWayAndClamps) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    Quaternion negated = b;
    negated.x = -b.x, negated.y = -b.y, negated.z = -b.z, negated.w = -b.w;
    EXPECT_NEAR(Lerp(a, negated, 0.5f).EulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Slerp(a, b, 2.0f).EulerAngles().y, 350.0f, 1e-3f);
    EXPECT_NEAR(Slerp(a, b, -1.0f).EulerAngles().y, 10.0f, 1e-3f);
}

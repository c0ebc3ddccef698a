/*
 * Checks the geometry, easing and random helpers of Utils against results that can be worked out
 * by hand. Nearly all of them are pure functions of their arguments, so no scene or frame is
 * needed; the random test sets its own seed first. Much of the weight lies on the borders: segment
 * ends, zero length, parallel and skew lines, and heights outside a sphere.
 */
#include <cmath>

#include "engine/math/Random.h"
#include "foundation/Utils.h"
#include "support/TestSupport.h"

// A point beside the segment drops onto it: (4, 3, 0) becomes (4, 0, 0). Points before the start
// or past the end give that end, so x = -2 gives a and x = 12 gives b.
TEST(UtilsGeometry, ProjectsOntoASegmentAndClampsToItsEnds) {
    const Vector3 a{0.0f, 0.0f, 0.0f}, b{10.0f, 0.0f, 0.0f};
    const struct {
        Vector3 point, expected;
    } cases[] = {{{4.0f, 3.0f, 0.0f}, {4.0f, 0.0f, 0.0f}},
                 {{-2.0f, 1.0f, 0.0f}, a},
                 {{12.0f, -1.0f, 5.0f}, b},
                 {{0.0f, 5.0f, 0.0f}, a}};
    for (const auto& c : cases)
        EXPECT_TRUE(Near(Utils::ProjectPointOnLineSegment(a, b, c.point), c.expected));
    // A segment of zero length gives its own end point instead of a division by its length.
    EXPECT_TRUE(Near(Utils::ProjectPointOnLineSegment(b, b, {3.0f, 4.0f, 0.0f}), b));  // no direction
}

// 0 means between the ends, 1 before the first end and 2 past the second. The first end itself
// already counts as 1.
TEST(UtilsGeometry, TellsOnWhichSideOfASegmentAPointLies) {
    const Vector3 a{0.0f, 0.0f, 0.0f}, b{0.0f, 0.0f, 4.0f};
    EXPECT_EQ(Utils::PointOnWhichSideOfLineSegment(a, b, {0.0f, 0.0f, 2.0f}), 0);
    EXPECT_EQ(Utils::PointOnWhichSideOfLineSegment(a, b, a), 1);
    EXPECT_EQ(Utils::PointOnWhichSideOfLineSegment(a, b, {0.0f, 0.0f, -1.0f}), 1);
    EXPECT_EQ(Utils::PointOnWhichSideOfLineSegment(a, b, {0.0f, 0.0f, 5.0f}), 2);
}

// Each line is a point and a vector, not two points. The first vector also bounds the hit: with
// (4, 0, 0) the crossing at x = 2 lies halfway along, with (1, 0, 0) it would need twice the
// vector. The second line is unbounded, as its hit is five vector lengths away.
TEST(UtilsGeometry, IntersectsLinesWithinTheFirstSegmentOnly) {
    Vector3 at{9.0f, 9.0f, 9.0f};
    EXPECT_TRUE(Utils::LineLineIntersection(at, {0, 0, 0}, {4, 0, 0}, {2, 0, -5}, {0, 0, 1}));
    EXPECT_TRUE(Near(at, {2.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(Utils::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {2, 0, -5}, {0, 0, 1}));
    EXPECT_TRUE(Near(at, Vector3::zero, 0.0f));
    // Any value but zero will do: a failed call has to overwrite the output with zero, so callers
    // cannot rely on keeping their old point.
    at = Vector3::one;
    EXPECT_FALSE(Utils::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}));  // parallel
    EXPECT_TRUE(Near(at, Vector3::zero, 0.0f));
    EXPECT_FALSE(Utils::LineLineIntersection(at, {0, 0, 0}, {4, 0, 0}, {2, 1, -5}, {0, 0, 1}));  // skew
}

TEST(UtilsGeometry, SaysWhichWayADirectionTurns) {
    // Left-handed and y up: +x is to the right of +z.
    EXPECT_GT(Utils::LeftRight(Vector3::forward, Vector3::right, Vector3::up), 0.0f);
    EXPECT_LT(Utils::LeftRight(Vector3::forward, Vector3::left, Vector3::up), 0.0f);
    EXPECT_EQ(Utils::LeftRight(Vector3::forward, Vector3::forward * 2.0f, Vector3::up), 0.0f);
    // The radius of the slice follows Pythagoras: the root of 25 - 9 is 4. A height beyond the
    // sphere's radius gives a NaN, which callers must expect.
    EXPECT_FLOAT_EQ(Utils::SphereRadiusAtHeight(5.0f, 3.0f), 4.0f);
    EXPECT_TRUE(std::isnan(Utils::SphereRadiusAtHeight(1.0f, 2.0f)));
}

// The last argument sets the density. At 0 only the top point remains; at 2 there are 1 + 8 * 17 =
// 137 points. Each lies at the given radius from the centre.
TEST(UtilsGeometry, CoversTheUpperHalfOfASphere) {
    const std::vector<Vector3> top = Utils::PointCloudSphere(2.0f, Vector3::zero, 0);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_TRUE(Near(top[0], {0.0f, 2.0f, 0.0f}));
    // Eight rings of nine points above and on the equator, and the top.
    const std::vector<Vector3> cloud = Utils::PointCloudSphere(2.0f, {0.0f, 10.0f, 0.0f}, 2);
    EXPECT_EQ(cloud.size(), 1u + 8u * 17u);
    for (const Vector3& point : cloud) {
        EXPECT_NEAR(Distance(point, {0.0f, 10.0f, 0.0f}), 2.0f, 1e-4f);
        // The small allowance lets points on the equator fall just below the centre's height
        // through rounding.
        EXPECT_GT(point.y, 10.0f - 0.01f);
    }
}

// The S curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. The parabola is t². The
// InverseY forms return one minus the curve.
TEST(UtilsGeometry, EasesAlongTheFourCurves) {
    EXPECT_FLOAT_EQ(Utils::StandardSCurve(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Utils::StandardSCurve(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Utils::StandardSCurveInverseY(0.25f), 1.0f - 0.15625f);
    EXPECT_FLOAT_EQ(Utils::StandardParabole(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Utils::StandardParaboleInverseY(0.5f), 0.75f);
}

TEST(UtilsGeometry, DrawsPercentagesFromBothEnds) {
    // A fixed seed makes the draws repeatable. Values come in hundredths, 101 of them from 0 to 1,
    // so 5000 draws leave ample room for both ends to appear.
    Random::Seed(7);
    bool sawZero = false, sawOne = false;
    for (int i = 0; i < 5000; ++i) {
        const float value = Utils::RandomPercentage();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        EXPECT_FLOAT_EQ(std::round(value * 100.0f) / 100.0f, value);
        sawZero |= value == 0.0f;
        sawOne |= value == 1.0f;
    }
    EXPECT_TRUE(sawZero && sawOne);
}

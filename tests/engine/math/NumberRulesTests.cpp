/*
 * Pins down the edge cases of the engine's vector, rounding, interpolation, curve and random
 * number helpers. Exact equality is used where a result must hit its limit precisely, and a
 * tolerance only where arithmetic may round.
 */
#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "support/TestSupport.h"

// Game states change on exact comparisons after a clamp or a round, so these rules are relied on to the bit.

TEST(NumberRules, NormalisingGivesZeroAtLengthOneHundredThousandthOrLess) {
    EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector3(0, -0.9e-5f, 0).Normalized(), Vector3::zero);
    EXPECT_TRUE(Near(Vector3(0, 0, 2e-5f).Normalized(), Vector3::forward));
    EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3::zero);
}

TEST(NumberRules, RoundingTakesHalvesToEvenAndInterpolationClamps) {
    // Both 1.5 and 2.5 give 2; adding a half and cutting off the fraction would turn 2.5 into 3.
    const struct {
        float value;
        int rounded;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4999998f, 2}, {3.5f, 4}};
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Lerp(Vector3::zero, Vector3::one, 7.0f), Vector3::one);
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    // Both values lie beyond the range of int, where a plain cast is undefined, so they must end
    // at one common result.
    EXPECT_EQ(ToInt(1e20f), ToInt(3e9f));
}

TEST(NumberRules, ACurveGivesItsLastKeyExactlyAtAndPastItsEnd) {
    Curve curve;
    // Each key starts with its time and value.
    curve.keys = {{0.0f, 0.1f, 0.0f, 3.0f}, {0.7f, 0.3f, -2.0f, 1.0f}, {1.3f, 0.9f, 5.0f, 0.0f}};
    for (const float time : {1.3f, 1.30001f, 50.0f, infinity}) EXPECT_EQ(curve.Evaluate(time), 0.9f) << time;
    for (const float time : {0.0f, -1.0f}) EXPECT_EQ(curve.Evaluate(time), 0.1f) << time;
    EXPECT_EQ(curve.Evaluate(0.7f), 0.3f);
    // The line climbs 10 over 2 units of time, so 0.5 gives 2.5.
    const Curve linear = Curve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_NEAR(linear.Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_EQ(Curve().Evaluate(3.0f), 0.0f);
}

TEST(NumberRules, OneSeedGivesOneStreamAndRangesHoldTheirEnds) {
    RandomSource first(42), second(42), other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t bits = first.Bits();
        EXPECT_EQ(bits, second.Bits());
        // One differing draw is enough; after it the other stream is no longer advanced.
        differs = differs || bits != other.Bits();
    }
    EXPECT_TRUE(differs);
    RandomSource source(1);
    for (int i = 0; i < 1000; ++i) {
        // Int can return both of its ends, while Value stays below 1.
        const int number = source.Int(3, 5);
        EXPECT_TRUE(number >= 3 && number <= 5) << number;
        const float value = source.Value();
        EXPECT_TRUE(value >= 0.0f && value < 1.0f) << value;
    }
    // With the ends reversed, the first argument comes back.
    EXPECT_EQ(source.Int(5, 3), 5);
}

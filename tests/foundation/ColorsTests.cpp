/*
 * Checks the colour helpers on values small enough to work out by hand: hex codes, packing into
 * one integer, and picking or averaging colours from a list. Results of the picking functions are
 * mostly compared in packed form, so they need to agree byte for byte and not as exact floats.
 */
#include "foundation/colors/Colors.h"
#include "foundation/colors/WebColors.h"
#include "support/TestSupport.h"

namespace {

TEST(ColourTools, HexCodesSplitIntoBytes) {
    const Color orange = WebColors::HexCode(0xFF8000);
    EXPECT_EQ(orange.r, 1.0f);
    // The middle byte is 0x80, and 128 / 255 = 0.50196.
    EXPECT_NEAR(orange.g, 0.50196f, 1e-5f);
    EXPECT_EQ(orange.b, 0.0f);
    const Color32 bytes = WebColors32::HexCode(0x7FFF8000);  // the top byte does not count
    EXPECT_EQ((std::array{bytes.r, bytes.g, bytes.b, bytes.a}), (std::array<uint8_t, 4>{255, 128, 0, 255}));
    const Color32 violetRed = WebColors32::mediumBioletRed();
    EXPECT_EQ((std::array{violetRed.r, violetRed.g, violetRed.b}), (std::array<uint8_t, 3>{199, 21, 133}));
    EXPECT_EQ(WebColors::white().a, 1.0f);
}

TEST(ColourTools, PackingPutsAlphaInTheLowestByte) {
    EXPECT_EQ(ColorExtensions::ToARGB(Color{1, 1, 1, 1}), -1);
    // Red fills the second byte and alpha the lowest: 255 × 256 + 255 = 65535. With all four bytes
    // full the signed result is -1.
    EXPECT_EQ(ColorExtensions::ToARGB(Color{1, 0, 0, 1}), 65535);
    const Color red = IntegerExtensions::FromARGB(65535);
    EXPECT_EQ((ColorExtensions::ToArray(red)), (std::array<float, 4>{1, 0, 0, 1}));
    EXPECT_NEAR(ColorExtensions::GetBrightness(Color::white), 1.0f, 1e-6f);
}

TEST(ColourTools, TheMostUsedColourSkipsTheDarkAndPrefersTheFirstOfEqualCounts) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Color blue{0, 0, 1, 1};
    // Black is there twice and still loses to a single grey.
    EXPECT_EQ(ColorExtensions::ToARGB(Colors::GetMostUsedColor({Color::black, Color::black, grey})),
              ColorExtensions::ToARGB(grey));
    EXPECT_EQ(ColorExtensions::ToARGB(Colors::GetMostUsedColor({blue, grey, grey, blue})),
              ColorExtensions::ToARGB(blue));
    // With nothing but dark colours the answer is magenta, and an empty list still gives one entry
    // below.
    EXPECT_EQ(ColorExtensions::ToARGB(Colors::GetMostUsedColor({Color::black})),
              ColorExtensions::ToARGB(Color{1, 0, 1, 1}));
    EXPECT_EQ(Colors::GetMostUsedColor2({}).size(), 1u);
}

TEST(ColourTools, MainColoursDropThoseTooCloseToOnesKept) {
    const Color red{1, 0, 0, 1};
    const Color darkRed{0.3f, 0, 0, 1};  // the same hue
    const Color white{1, 1, 1, 1};       // the same hue too, but saturations 1 apart
    const Color green{0, 0.6f, 0, 1};
    const auto kept = Colors::GetMainXColors({red, darkRed, white, green}, 10, 0.1f, 0.1f, 0.1f);
    // Red and white stay, in the order given. Dark red and green go: both share red's saturation
    // of 1, though green's hue is a third of the circle away.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ColorExtensions::ToARGB(kept[1]), ColorExtensions::ToARGB(white));
    EXPECT_TRUE(Colors::GetMainXColors({red}, 0, 0.1f, 0.1f, 0.1f).empty());
    const Color average = Colors::GetAverageColor({red, Color{0, 0, 1, 1}});
    EXPECT_EQ((ColorExtensions::ToArray(average)), (std::array<float, 4>{0.5f, 0, 0.5f, 1}));
}

}  // namespace

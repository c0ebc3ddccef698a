/*
 * Writes a services.json into a scratch data folder, or leaves it out, and checks what
 * ServiceSettings::Current makes of it. The data folder and the file must be in place before
 * Current is called. Log lines are captured around that call, to show that a problem is reported
 * without quoting the values.
 */
#include "engine/platform/Application.h"
#include "engine/platform/services/ServiceSettings.h"
#include "support/TestSupport.h"

TEST(ServiceSettings, ValuesOfTheWrongFormAreIgnoredWithoutShowingThem) {
    ScratchFolder folder;
    Application::SetDataFolder(folder.Path());
    folder.Write("services.json", R"({"adKey": ["k-3f9a1c77e2"], "rewardedUnit": "0a1b2c3d4e5f6789",
                                      "bannerFill": "yes", "remoteValuesTimeoutInMS": 250})");
    LogCapture log;
    const ServiceSettings& settings = ServiceSettings::Current();
    // An array stands where a text belongs, so the key stays empty, while its well-formed
    // neighbours are still taken. The text "yes" is likewise no boolean and leaves bannerFill
    // false.
    EXPECT_EQ(settings.adKey, "");
    EXPECT_EQ(settings.rewardedUnit, "0a1b2c3d4e5f6789");
    EXPECT_FALSE(settings.bannerFill);
    EXPECT_EQ(settings.remoteValuesTimeoutInMS, 250);
    EXPECT_TRUE(log.Has("\"adKey\""));
    // The log may name the key but must quote neither the rejected value nor the accepted one.
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find("k-3f9a1c77e2"), std::string::npos) << line;
        EXPECT_EQ(line.find("0a1b2c3d4e5f6789"), std::string::npos) << line;
    }
}

TEST(ServiceSettings, AMalformedFileGivesTheDefaultsAndQuotesNothing) {
    ScratchFolder folder;
    Application::SetDataFolder(folder.Path());
    // The text ends after a comma, so the whole file is rejected, even the pair that was complete.
    folder.Write("services.json", R"({"adKey": "k-3f9a1c77e2", )");
    LogCapture log;
    EXPECT_EQ(ServiceSettings::Current().adKey, "");
    ASSERT_TRUE(log.Has("services.json"));
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("k-3f9a1c77e2"), std::string::npos) << line;
}

TEST(ServiceSettings, WithoutAFileEveryKeyAndUnitIsEmpty) {
    ScratchFolder folder;
    Application::SetDataFolder(folder.Path());
    const ServiceSettings& settings = ServiceSettings::Current();
    for (const std::string* value :
         {&settings.adKey, &settings.interstitialUnit, &settings.rewardedUnit, &settings.appOpenUnit,
          &settings.bannerUnit, &settings.nativeTestUnit, &settings.remoteValuesUrl, &settings.storeUrl})
        EXPECT_TRUE(value->empty());
    EXPECT_FALSE(settings.bannerFill || settings.nativeFill || settings.appOpenFill);
}

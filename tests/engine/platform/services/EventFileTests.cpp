/*
 * Logs events through EventFile and reads the file back, parsing each line as a JSON object of its
 * own. One test overfills a small cap to see what is dropped, and the other checks every field of
 * a single revenue record.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/platform/PlayerFiles.h"
#include "engine/platform/services/EventFile.h"
#include "support/TestSupport.h"

TEST(EventFile, AppendsOneJsonObjectALineAndDropsTheOlderHalfAtItsCap) {
    ScratchFolder folder;
    // The test does not create the data subfolder itself.
    const std::filesystem::path file = folder.Path() / "data" / "events.jsonl";
    constexpr std::uintmax_t cap = 2000;
    EventFile events(file, cap);
    // The revenue event goes in first, so its absence at the end shows that the oldest lines were
    // dropped.
    events.TrackAdRevenue({Attribution::mediationSource, 0.25, "USD", "house", "unit", "win"});
    events.LogEvent("Click_\"Race\"\n");  // quotes and line breaks stay inside their line
    for (int i = 0; i < 100; ++i) events.LogEvent("LevelComplete_" + std::to_string(i));

    std::string text;
    ASSERT_FALSE(PlayerFiles::Read(file, text));
    EXPECT_LE(text.size(), cap);
    std::istringstream lines(text);
    std::string line, last;
    int count = 0;
    while (std::getline(lines, line)) {
        const auto json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(json.is_object()) << line;
        EXPECT_TRUE(json.contains("time"));
        last = json.at("event");
        ++count;
    }
    // The newest event must be the last line, and more than ten lines must remain, so a trim that
    // emptied the file would fail.
    EXPECT_EQ(last, "LevelComplete_99");
    EXPECT_GT(count, 10);
    EXPECT_EQ(text.find("ad_revenue"), std::string::npos);  // the oldest went first
}

TEST(EventFile, KeepsTheRevenueRecordWhole) {
    ScratchFolder folder;
    EventFile events(folder.Path() / "events.jsonl");
    // 0.125 is a power of two, so it has an exact binary form.
    events.TrackAdRevenue({Attribution::mediationSource, 0.125, "USD", "net", "unit", "pause"});
    std::string text;
    ASSERT_FALSE(PlayerFiles::Read(folder.Path() / "events.jsonl", text));
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["event"], "ad_revenue");
    EXPECT_DOUBLE_EQ(json["amount"].get<double>(), 0.125);
    EXPECT_EQ(json["currency"], "USD");
    EXPECT_EQ(json["network"], "net");
    EXPECT_EQ(json["unit"], "unit");
    EXPECT_EQ(json["placement"], "pause");
    EXPECT_EQ(json["source"], Attribution::mediationSource);
}

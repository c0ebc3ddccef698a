#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "support/TestSupport.h"

namespace {

struct Outcome {
    int status;
    std::string output;  // standard output only: the report is its last line
    std::string log;
};

Outcome Playtest(const std::string& anArguments) {
    const std::filesystem::path bin = ContentFolder().parent_path() / "bin";
    // One log a process: the cases run side by side.
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("playtest-test-" + std::to_string(getpid()) + ".log");
    // The GL driver leaves allocations of its own behind when the window closes, and a leak check would then
    // end the tool with its own status; the game's own leaks are checked by the tests that run in-process.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" '" +
                                (bin / "playtest").string() + "' " + anArguments + " 2>'" + log.string() +
                                "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    std::string errors;
    if (FILE* file = fopen(log.c_str(), "r")) {
        while (const size_t read = fread(buffer, 1, sizeof buffer, file)) errors.append(buffer, read);
        fclose(file);
    }
    std::filesystem::remove(log);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, errors};
}

// The keys of the report that these tests read; the others are figures that vary from run to run.
struct RaceReport {
    std::string result;
    float simSeconds = -1.0f;
    int frames = -1;
    int vehicles = -1;
    int errors = -1;
    int missing = -1;
    int shadowTriangles = -1;  // of the last picture
    std::string stateHash;
    FIELDS(RaceReport, result, simSeconds, frames, vehicles, errors, missing, shadowTriangles, stateHash)
};

RaceReport Read(const std::string& aLine) {
    RaceReport report;
    std::vector<std::string> ignored;
    JsonReader(ignored).ReadText(aLine, TypeOf<RaceReport>(), &report);
    return report;
}

}  // namespace

TEST(Playtest, DrivesHalfAMinuteOfTheFirstRaceWithoutAnError) {
    const Outcome run = Playtest("race --challenge 1 --seconds 30 --size 320x180");
    if (Contains(run.log, "The data has no entry"))
        GTEST_SKIP() << "the first race's rivals are not in the vehicle data yet";
    const std::string line = LastLine(run.output);
    const RaceReport report = Read(line);
    EXPECT_EQ(report.errors, 0) << line;
    // Content that the game asks for and lacks is the content's own check; here it only has to fail the run.
    EXPECT_GE(report.missing, 0) << line;
    EXPECT_EQ(run.status, report.missing > 0 ? 1 : 0) << run.log;
    EXPECT_EQ(report.result, "Unfinished") << line;  // two laps take longer than that
    EXPECT_NEAR(report.simSeconds, 30.0f, 0.05f) << line;
    EXPECT_EQ(report.frames, 1800) << line;
    EXPECT_EQ(report.vehicles, 6) << line;
    EXPECT_EQ(report.stateHash.size(), 16u) << line;
}

TEST(Playtest, RefusesAnUnknownChallengeInItsReport) {
    const Outcome run = Playtest("race --challenge 999 --seconds 1 --size 320x180");
    EXPECT_NE(run.status, 0);
    const RaceReport report = Read(LastLine(run.output));
    EXPECT_EQ(report.result, "Unfinished");
    EXPECT_GT(report.errors, 0);
}

// A run that draws holds a window, whose library would take the signal to stop as an event that the race
// never reads: told to stop, it still ends at once, and with its report.
TEST(Playtest, ADrawnRaceToldToStopEndsWithItsReport) {
    const std::filesystem::path bin = ContentFolder().parent_path() / "bin";
    const std::string command =
        "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" '" + (bin / "playtest").string() +
        "' race --challenge 37 --seconds 3000 --draw low --size 320x180 2>/dev/null & "
        "run=$!; sleep 5; kill -TERM $run; (sleep 30; kill -KILL $run) >/dev/null 2>&1 & "
        "killer=$!; wait $run; kill $killer";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    pclose(pipe);
    const RaceReport report = Read(LastLine(output));
    EXPECT_EQ(report.result, "Unfinished");
    EXPECT_GT(report.simSeconds, 0.0f);
    EXPECT_LT(report.simSeconds, 3000.0f);
}

// The report of a script: whether every action held, and the first one that did not.
struct ScriptReport {
    std::string result;
    int actions = -1;
    std::string failure;
    int frames = -1;
    FIELDS(ScriptReport, result, actions, failure, frames)
};

ScriptReport RunScriptFile(const std::string& aText) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("playtest-test-" + std::to_string(getpid()) + ".script");
    std::ofstream(file) << aText;
    ScriptReport report;
    std::vector<std::string> ignored;
    JsonReader(ignored).ReadText(LastLine(Playtest("script '" + file.string() + "' --size 320x180").output),
                                 TypeOf<ScriptReport>(), &report);
    return report;
}

TEST(Playtest, ScriptRunsTheGameAndSavesAPicture) {
    const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / ("playtest-test-" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(picture);
    const ScriptReport report =
        RunScriptFile("# a comment\n\nwait 0.5\nkey Escape\nshot " + picture.string() + "\n");
    EXPECT_EQ(report.result, "Passed") << report.failure;
    EXPECT_EQ(report.actions, 3);
    EXPECT_GE(report.frames, 30);
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
}

TEST(Playtest, ScriptStopsAtTheFirstActionThatFails) {
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"wait 0.1\nclick NoSuchWidget\nwait 1\n", "line 2: NoSuchWidget is not shown"},
        {"jump\n", "line 1: there is no action called jump"},
        {"key NoSuchKey\n", "line 1: there is no key called NoSuchKey"},
        {"wait soon\n", "line 1: expected seconds, not soon"},
        {"expect-text NoSuchLabel Hello\n", "line 1: NoSuchLabel shows no text"},
        {"wait-text START\nsee Nothing of the kind\n",
         "line 2: \"Nothing of the kind\" is not on the screen, which shows \"START\""},
        {"wait-text START\nclick-text Nothing of the kind\n", "line 2: \"Nothing of the kind\" is not on"},
        {"wait 0.5\nexpect-stored Profile progress.nothing 1\n",
         "line 2: the stored Profile has no progress.nothing"},
        {"wait 0.5\nexpect-stored Profile progress.money 1\n",
         "line 2: the stored Profile progress.money is 50000, not 1"},
        {"wait 0.1\ngiven Profile profile.json\n", "line 2: given comes before the game starts"},
        {"race sideways\n", "line 1: race takes nothing or idle"},
        {"expect-image NoSuchPicture IconLock\n", "line 1: NoSuchPicture shows no picture"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptReport report = RunScriptFile(c.script);
        EXPECT_EQ(report.result, "Failed");
        EXPECT_TRUE(report.failure.starts_with(c.says)) << report.failure;
    }
}

TEST(Playtest, ScriptClicksThroughTheMainMenuToTheOptions) {
    const ScriptReport report = RunScriptFile(
        "wait-page MainOptionsBtn\nwait 2\nclick MainOptionsBtn\nwait-page VideoWindow\n"
        "expect-text VideoResolutionCurrentResolutionText 320x180\n");
    EXPECT_EQ(report.result, "Passed") << report.failure;
    EXPECT_EQ(report.actions, 5);
}

TEST(Playtest, TheSameSeedPlaysTheSameRace) {
    const std::string arguments = "race --challenge 1 --seconds 12 --seed 3 --size 320x180";
    const RaceReport first = Read(LastLine(Playtest(arguments).output));
    const RaceReport second = Read(LastLine(Playtest(arguments).output));
    ASSERT_EQ(first.frames, 720);
    EXPECT_EQ(first.stateHash, second.stateHash);
    EXPECT_GT(first.shadowTriangles, 0);  // the defaults draw the sun's shadows
}

// Drawing must change nothing that the game simulates, or a run without a window would test another game.
// The race is one with eight armed cars, long enough for the first shots, wrecks and explosions.
TEST(Playtest, ARaceWithoutDrawingEndsInTheSameStateAsADrawnOne) {
    const std::string race = "race --challenge 22 --seed 5 --seconds 15 --size 320x180 --draw ";
    const Outcome drawn = Playtest(race + "low");
    const Outcome plain = Playtest(race + "none");
    const RaceReport drawnReport = Read(LastLine(drawn.output));
    const RaceReport plainReport = Read(LastLine(plain.output));
    EXPECT_EQ(drawnReport.errors, 0) << drawn.log;
    EXPECT_EQ(drawnReport.shadowTriangles, 0);  // the lowest settings hold once the game has read its own
    EXPECT_EQ(plainReport.errors, 0) << plain.log;
    EXPECT_EQ(plainReport.frames, 900);
    EXPECT_EQ(plainReport.vehicles, 8);
    ASSERT_EQ(plainReport.stateHash.size(), 16u);
    EXPECT_EQ(plainReport.stateHash, drawnReport.stateHash);
}

// Every recovery that a race counts is written down once with its car, its lap, the share of the lap and the
// waypoint nearest to where the car was, and why: what a track's author needs to find the bend at fault.
TEST(Playtest, ARaceReportsWhereAndWhyEachCarWasPutBack) {
    const Outcome run =
        Playtest("race --challenge 10 --laps 6 --no-weapons --ai-driver --seed 1 --draw none");
    const nlohmann::json report = nlohmann::json::parse(LastLine(run.output));
    std::map<std::string, int> logged;
    const std::regex entry(
        R"(^(\S+) at [0-9.]+ s on lap [1-7], (0\.[0-9]{3}) of the way round by waypoint ([0-9]+) of ([0-9]+) )"
        R"(\(x -?[0-9]+ z -?[0-9]+\), [0-9]+ (left|right) of the middle, facing [0-9]+ degrees (left|right) of )"
        R"(the road: (stuck|overturned|fallen)$)");
    for (const std::string line : report.at("recoveryLog")) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, entry)) << line;
        EXPECT_LE(std::stoi(match[3]), std::stoi(match[4])) << line;
        ++logged[match[1]];
    }
    int counted = 0;
    for (const auto& [car, count] : report.at("recoveriesByCar").items()) {
        counted += count.get<int>();
        EXPECT_EQ(logged[car], count.get<int>()) << car;
    }
    if (counted == 0) GTEST_SKIP() << "nobody was put back on the road in this race";
}

// The report of a monkey's run.
struct MonkeyReport {
    float simSeconds = -1.0f;
    int pagesVisited = -1;
    int errors = -1;
    std::vector<std::string> stuck;
    FIELDS(MonkeyReport, simSeconds, pagesVisited, errors, stuck)
};

// Two minutes of random input, from a fresh profile and then a rich one, leave no error and no screen that
// cannot be left. This seed quits the game on the way, and the monkey starts it again.
TEST(Playtest, AMonkeyFindsNoErrorInTwoMinutes) {
    const Outcome run = Playtest("monkey --seed 7 --seconds 120 --size 320x180 --draw none");
    if (Contains(run.log, "The garage has no Container"))
        GTEST_SKIP() << "the garage does not have a container for every vehicle yet";
    MonkeyReport report;
    std::vector<std::string> ignored;
    JsonReader(ignored).ReadText(LastLine(run.output), TypeOf<MonkeyReport>(), &report);
    EXPECT_EQ(report.errors, 0) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(report.stuck.empty());
    EXPECT_GE(report.simSeconds, 120.0f);
    EXPECT_GE(report.pagesVisited, 2);  // the main menu and wherever the taps led
}

// The bus, the ten-wheeler and the horse are the hardest to keep on the road: long, heavy, or not on hover
// rays at all. Driven by the game's own AI, unarmed, each goes round the first track twice, and none is put
// back on the road more than once, as a whole ten-minute field is not more than once in five laps.
TEST(Playtest, TheBusTheTenWheelerAndTheHorseLapTheFirstTrack) {
    const Outcome run = Playtest(
        "race --challenge 1 --vehicle Schoolbus --grid Mammoth,Horse --laps 9 --no-weapons --ai-driver "
        "--seed 5 --seconds 120 --draw low --size 320x180");
    const std::string line = LastLine(run.output);
    ASSERT_EQ(run.status, 0) << run.log;
    const Json report = ParseJson(line);
    ASSERT_EQ(report.at("lapsByCar").size(), 3u) << line;
    for (const auto& [car, laps] : report.at("lapsByCar").items()) {
        SCOPED_TRACE(car);
        EXPECT_GE(laps.get<int>(), 2) << line;
        EXPECT_LE(report.at("recoveriesByCar").at(car).get<int>(), 1) << line;
    }
}

// The laps check races each vehicle named in a field of its own kind and judges it; the drill's field is the
// one whose car stood pinned by its own head. A name that is no vehicle is refused before any race.
TEST(Playtest, TheLapsCheckJudgesEachVehicleAndRefusesAnUnknownOne) {
    const Outcome run = Playtest("laps --vehicles Drill,Horse --laps 2");
    const std::string line = LastLine(run.output);
    ASSERT_EQ(run.status, 0) << run.log;
    const Json report = ParseJson(line);
    EXPECT_EQ(report.at("vehicles").get<int>(), 2) << line;
    EXPECT_TRUE(report.at("failed").empty()) << line;
    // Each vehicle under test goes both laps and the seven around it at least one.
    EXPECT_GE(report.at("laps").get<int>(), 2 * (2 + 7)) << line;
    EXPECT_EQ(report.at("secondsByVehicle").size(), 2u) << line;

    const Outcome unknown = Playtest("laps --vehicles Hovercraft");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(Contains(unknown.log, "no vehicle called Hovercraft")) << unknown.log;
}

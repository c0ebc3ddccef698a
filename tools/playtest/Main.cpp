/*
 * Builds the playtest command line, runs the one subcommand that was named and returns its result
 * as the exit status. Parsing writes option values straight into each command's options struct, or
 * into local strings where the text still has to be converted. Conversion happens only after
 * parsing has succeeded, just before the command's Run function is called. A bad command line is
 * answered by CLI11 itself, while an exception out of a command becomes a JSON report and status
 * 1.
 */
#include <cstdio>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/Wiring.h"
#include "engine/base/Strings.h"
#include "playtest/BenchCommand.h"
#include "playtest/CampaignCommand.h"
#include "playtest/ContentCommand.h"
#include "playtest/GalleryCommand.h"
#include "playtest/LapsCommand.h"
#include "playtest/MonkeyCommand.h"
#include "playtest/RaceCommand.h"
#include "playtest/Report.h"
#include "playtest/ScriptCommand.h"

namespace {

// A CLI11 validator answers with an empty string to accept and with the error message to refuse.
// Options that carry this check may later dereference ParseSize without testing it, since the same
// text has already been parsed once.
std::string CheckSize(const std::string& aText) {
    return ParseSize(aText) ? std::string() : "expected a size such as 1280x720, not " + aText;
}

// Splits at the first colon only, so the file name may contain more of them: "12.5:out/a:b.png"
// gives 12.5 and "out/a:b.png". Text without a colon, with nothing after it, or with a time that
// is no number or below zero gives nullopt.
std::optional<RaceOptions::Shot> ParseShot(const std::string& aText) {
    const size_t colon = aText.find(':');
    if (colon == std::string::npos || colon + 1 == aText.size()) return std::nullopt;
    const auto seconds = ParseFloat(aText.substr(0, colon));
    if (!seconds || *seconds < 0.0f) return std::nullopt;
    return RaceOptions::Shot{*seconds, aText.substr(colon + 1)};
}

// The picture's detail. "none" draws nothing and opens no window, and plays the same game much faster.
void AddDrawOption(CLI::App* aCommand, std::string& aChoice, const std::vector<std::string>& someChoices) {
    // CLI11 keeps a reference to aChoice and writes to it during the parse, so the string must
    // live until then. It must also hold its default before this call, because capture_default_str
    // copies the current value into the help text.
    aCommand->add_option("--draw", aChoice, "The picture's detail, or none to draw nothing")
        ->check(CLI::IsMember(someChoices))
        ->capture_default_str();
}

}  // namespace

int main(int aCount, char** anArguments) {
    CLI::App program("Plays Gristmoor on an injected clock, as fast as it can, and reports as JSON.",
                     "playtest");
    // Exactly one subcommand must be given, so after a successful parse just one of the parsed()
    // tests further down holds.
    program.require_subcommand(1);

    // The options and strings from here on stay in main's own scope because the parser holds
    // references to them until parse has run.
    RaceOptions race;
    // Kept apart from race, and copied there only when --challenge was really given, so this 0 is
    // not mistaken for a choice.
    int challenge = 0;
    std::string daily, size, draw = "default", weapons, grid;
    std::vector<std::string> shots;
    CLI::App* raceCommand =
        program.add_subcommand("race", "A bot drives the player's vehicle through one challenge");
    CLI::Option* challengeOption =
        raceCommand->add_option("--challenge", challenge, "The campaign challenge's number")
            ->option_text("N");
    CLI::Option* dailyOption =
        raceCommand->add_option("--daily", daily, "A daily challenge, such as 12_2")->option_text("DAY_N");
    // Giving both is refused by the parser. Giving neither is not covered by this, and is tested
    // after the parse.
    challengeOption->excludes(dailyOption);
    raceCommand->add_option("--vehicle", race.vehicle, "Drive this vehicle")->option_text("NAME");
    raceCommand
        ->add_option("--weapons", weapons,
                     "Mount these weapons on the points, front to special, in order; None leaves one empty")
        ->option_text("KEY,...");
    raceCommand->add_option("--seed", race.seed, "Seed the game's random numbers")->option_text("S");
    raceCommand->add_option("--seconds", race.seconds, "Stop after this much simulated time")
        ->option_text("T");
    AddDrawOption(raceCommand, draw, {"none", "low", "default"});
    raceCommand->add_option("--size", size, "The screen's size")->option_text("WxH")->check(CheckSize);
    // Collects into a vector, so several pictures can be asked for in one run. The check sees one
    // SECONDS:FILE at a time, and one bad entry fails the whole command line.
    raceCommand->add_option("--shot", shots, "Save a picture at that simulated second")
        ->option_text("SECONDS:FILE")
        ->check([](const std::string& aText) {
            return ParseShot(aText) ? std::string() : "expected SECONDS:FILE, not " + aText;
        });
    raceCommand->add_option("--grid", grid, "Line up these opponents instead of the challenge's own")
        ->option_text("KEY,...");
    raceCommand->add_option("--laps", race.laps, "Make a race this many laps long")->option_text("N");
    raceCommand->add_flag("--no-weapons", race.noWeapons, "Nobody is armed");
    raceCommand->add_flag("--ai-driver", race.aiDriver, "The game's AI drives the player's car, not the bot");
    raceCommand
        ->add_option("--most-recoveries", race.mostRecoveries,
                     "Fail when any car is put back on the road more often than this")
        ->option_text("N");
    ScriptOptions script;
    std::string scriptSize, dataFolder;
    CLI::App* scriptCommand =
        program.add_subcommand("script", "Plays a file of interface actions, one a line");
    // A name without dashes makes this a positional argument: the file simply follows the word
    // "script".
    scriptCommand->add_option("FILE", script.file, "The actions")->required();
    scriptCommand
        ->add_option("--data-dir", dataFolder, "Keep the player's records in DIR instead of a scratch folder")
        ->option_text("DIR");
    scriptCommand->add_option("--size", scriptSize, "The screen's size")
        ->option_text("WxH")
        ->check(CheckSize);
    // Declared without AddDrawOption, as a script offers no "none": its only choice is between low
    // and default detail.
    std::string scriptDraw = "default";
    scriptCommand->add_option("--draw", scriptDraw, "The picture's detail")
        ->check(CLI::IsMember({"low", "default"}));
    CLI::App* contentCommand = program.add_subcommand(
        "content", "Builds every challenge, vehicle with each weapon, and page, and listens to every sound");
    std::string galleryFolder;
    CLI::App* galleryCommand = program.add_subcommand(
        "gallery", "Labelled contact sheets of every vehicle, weapon, effect, track and page");
    galleryCommand->add_option("DIR", galleryFolder, "Where the sheets go")->required();
    CampaignOptions campaign;
    std::string campaignSize, campaignDraw = "low";
    CLI::App* campaignCommand = program.add_subcommand(
        "campaign", "Plays the campaign from an empty store to the credits, through the pages alone");
    campaignCommand->add_option("--seed", campaign.seed, "Seed the game's random numbers")->option_text("S");
    campaignCommand->add_option("--seconds", campaign.seconds, "Give up after this much simulated time")
        ->option_text("T");
    // There is no "default" detail here, so the choice comes down to drawing or not, and only
    // campaign.draws is set from it.
    AddDrawOption(campaignCommand, campaignDraw, {"none", "low"});
    campaignCommand
        ->add_option("--data-dir", campaign.dataFolder,
                     "Keep the player's records in DIR, and go on from what they have won")
        ->option_text("DIR");
    campaignCommand->add_option("--size", campaignSize, "The screen's size")
        ->option_text("WxH")
        ->check(CheckSize);
    MonkeyOptions monkey;
    std::string monkeySize, monkeyDraw = "low";
    CLI::App* monkeyCommand = program.add_subcommand(
        "monkey", "Random taps, drags, keys, pauses, resizes and game pads, from a fresh and a rich profile");
    monkeyCommand->add_option("--seed", monkey.seed, "Seed the monkey and the game")->option_text("S");
    monkeyCommand->add_option("--seconds", monkey.seconds, "Simulated time to play")->option_text("T");
    // RunMonkey always asks its session for low detail, which leaves only whether to draw.
    AddDrawOption(monkeyCommand, monkeyDraw, {"none", "low"});
    monkeyCommand->add_option("--size", monkeySize, "The screen's size at the start")
        ->option_text("WxH")
        ->check(CheckSize);
    BenchOptions bench;
    CLI::App* benchCommand = program.add_subcommand(
        "bench", "Measures one armed race without drawing and at 1280x720, each in a process of its own");
    benchCommand->add_option("--challenge", bench.challenge, "The campaign challenge's number")
        ->option_text("N")
        ->capture_default_str();
    benchCommand->add_option("--seed", bench.seed, "Seed the game's random numbers")->option_text("S");
    // Zero and negative times are refused while parsing, before any race is started.
    benchCommand->add_option("--seconds", bench.seconds, "Simulated time of each race")
        ->option_text("T")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // Both ends of the range are allowed: 1 and 20 pass, 0 and 21 do not. At least one run is
    // needed for there to be a median.
    benchCommand->add_option("--runs", bench.runs, "Drawn races at each setting; the median counts")
        ->option_text("R")
        ->capture_default_str()
        ->check(CLI::Range(1, 20));
    LapsOptions laps;
    std::string lapsVehicles;
    CLI::App* lapsCommand = program.add_subcommand(
        "laps",
        "Every vehicle laps the first track unarmed, with the AI at the wheel and its own kind around it");
    lapsCommand->add_option("--vehicles", lapsVehicles, "Only these vehicles")->option_text("A,B,...");
    lapsCommand->add_option("--laps", laps.laps, "Laps of each race")
        ->option_text("N")
        ->capture_default_str()
        ->check(CLI::Range(1, 50));
    // CLI11 also reports a request for help by throwing a ParseError. Its exit prints the help and
    // returns 0 for that, and prints the error and returns a nonzero status for a real mistake.
    try {
        program.parse(aCount, anArguments);
        // An option converts to true when it appeared on the command line. Throwing CLI11's own
        // error inside this try gives the rule the same message style and exit status as the
        // built-in ones.
        if (raceCommand->parsed() && !*challengeOption && !*dailyOption)
            throw CLI::RequiredError("--challenge or --daily");
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    }

    // Separate from the parse, so that a mistyped command line gets usage text and only a command
    // that fails on the way gets the JSON report.
    try {
        if (raceCommand->parsed()) {
            if (*challengeOption) race.challenge = challenge;
            if (*dailyOption) race.daily = daily;
            // Sizes and lists are converted only when text was given; otherwise the struct keeps
            // the default it was built with.
            if (!size.empty()) race.size = *ParseSize(size);
            // One word sets two switches: "low" gives lowDetail and draws, "default" gives draws
            // alone, and "none" gives neither.
            race.lowDetail = draw == "low";
            race.draws = draw != "none";
            // The dereference relies on the check on --shot, which has already passed each of
            // these texts through ParseShot.
            for (const std::string& shot : shots) race.shots.push_back(*ParseShot(shot));
            if (!weapons.empty()) race.weapons = Split(weapons, ',');
            if (!grid.empty()) race.grid = Split(grid, ',');
            return RunRace(race);
        }
        if (benchCommand->parsed()) return RunBench(bench);
        if (lapsCommand->parsed()) {
            // Without --vehicles the list is left as LapsOptions made it.
            if (!lapsVehicles.empty()) laps.vehicles = Split(lapsVehicles, ',');
            return RunLaps(laps);
        }
        if (contentCommand->parsed()) return RunContent();
        if (galleryCommand->parsed()) return RunGallery(galleryFolder);
        if (campaignCommand->parsed()) {
            if (!campaignSize.empty()) campaign.size = *ParseSize(campaignSize);
            campaign.draws = campaignDraw != "none";
            return RunCampaign(campaign);
        }
        if (monkeyCommand->parsed()) {
            // When no size is given, the 1280x720 of MonkeyOptions stands.
            if (!monkeySize.empty()) monkey.size = *ParseSize(monkeySize);
            monkey.draws = monkeyDraw != "none";
            return RunMonkey(monkey);
        }
        if (scriptCommand->parsed()) {
            script.dataFolder = dataFolder;
            if (!scriptSize.empty()) script.size = *ParseSize(scriptSize);
            script.lowDetail = scriptDraw == "low";
            return RunScript(script);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        Report report;
        report.Add("result", "Unfinished");
        report.Add("errors", 1);
        report.Add("message", error.what());
        fmt::print("{}\n", report.Line());
        std::fflush(stdout);  // a leak check at exit may end the process before the streams are flushed
        return 1;
    }
    return 0;
}

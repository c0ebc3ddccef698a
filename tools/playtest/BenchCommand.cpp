/*
 * Plays races in child processes and judges their figures against targets. RunBench asks Bench for
 * three groups of races; each race that succeeds returns its figures and leaves its state hash in
 * the bench, and each that fails only raises the failure count. The figures then become measures,
 * which feed both the table and the report, so the races must all be over before the states are
 * compared and anything is printed.
 */
#include "playtest/BenchCommand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "playtest/Child.h"
#include "playtest/Report.h"

namespace {

// The keys of a race's report that the bench reads.
struct RaceFigures {
    std::string result;
    // Starts at -1 so that a report without this key fails the test for 0 in Race; frames,
    // starting at 0, does the same.
    int errors = -1;
    double simSeconds = 0.0;
    double wallSeconds = 0.0;
    int frames = 0;
    double trackLoadSeconds = 0.0;
    double firstFrameSeconds = 0.0;
    double frameMsP99 = 0.0;
    double firstExplosionMsMax = -1.0;  // stays so when nothing exploded
    double peakRssMiB = 0.0;
    std::string stateHash;
    // The reader fills the struct through this list, so a new figure must be named here as well as
    // declared.
    FIELDS(RaceFigures, result, errors, simSeconds, wallSeconds, frames, trackLoadSeconds, firstFrameSeconds,
           frameMsP99, firstExplosionMsMax, peakRssMiB, stateHash)
};

// Sorts its own copy. An even count averages the middle two, so 30, 40, 50 and 70 give 45; an
// empty list gives 0.
double Median(std::vector<double> someValues) {
    if (someValues.empty()) return 0.0;
    std::ranges::sort(someValues);
    const size_t middle = someValues.size() / 2;
    return someValues.size() % 2 ? someValues[middle] : (someValues[middle - 1] + someValues[middle]) / 2.0;
}

// One line of the table: what was measured, its figure, and whether it holds.
struct Measure {
    std::string key;  // in the report
    std::string name;
    // Only text for the table. The comparison itself is written out in RunBench, so a new target
    // must be changed in both places.
    std::string target;
    double figure;
    bool holds;
};

class Bench {
public:
    explicit Bench(const BenchOptions& anOptions) : options(anOptions) {}

    // The race at that detail, once; none when it failed, which is then counted.
    std::optional<RaceFigures> Race(const std::string& aDetail) {
        fmt::print(stderr, "bench: race {} with --draw {}\n", options.challenge, aDetail);
        // Stays non-zero unless the child's status is written here, so a race cannot pass by
        // default.
        int status = -1;
        const std::optional<std::string> output = RunChild(
            {"race", "--challenge", std::to_string(options.challenge), "--seed", std::to_string(options.seed),
             "--seconds", fmt::format("{}", options.seconds), "--draw", aDetail, "--size", "1280x720"},
            status);
        RaceFigures figures;
        std::vector<std::string> ignored;  // the report has keys that the bench does not read
        // Only the last line is the report; whatever the child printed before it is skipped.
        if (output) JsonReader(ignored).ReadText(LastLine(*output), TypeOf<RaceFigures>(), &figures);
        // A race must end of itself, exit with 0, report no errors and have run at least one
        // frame. An exit status of 0 alone is not enough.
        if (!output || status != 0 || figures.errors != 0 || figures.frames == 0) {
            fmt::print(stderr, "bench: the race with --draw {} failed: {}\n", aDetail,
                       output ? LastLine(*output) : "it did not end of itself");
            ++failures;
            return std::nullopt;
        }
        fmt::print(
            stderr,
            "bench: {:.0f} simulated seconds in {:.1f} s, {:.1f} frames a second, {:.0f} MiB at most\n",
            figures.simSeconds, figures.wallSeconds, figures.frames / std::max(figures.wallSeconds, 1e-9),
            figures.peakRssMiB);
        // Only a race that passed leaves its hash, so a failed one is counted as a failure and not
        // also as a different state.
        hashes.push_back(figures.stateHash);
        return figures;
    }

    // The list may be shorter than the count asked for, and is empty when every race failed.
    std::vector<RaceFigures> Races(const std::string& aDetail, int aCount) {
        std::vector<RaceFigures> races;
        for (int run = 0; run < aCount; ++run)
            if (auto figures = Race(aDetail)) races.push_back(*figures);
        return races;
    }

    void Add(std::string aKey, std::string aName, std::string aTarget, double aFigure, bool aHolds) {
        measures.push_back({std::move(aKey), std::move(aName), std::move(aTarget), aFigure, aHolds});
    }

    // False without any hash, so that a bench whose races all failed does not claim equal states.
    // A single hash equals itself and passes.
    bool SameState() const {
        return !hashes.empty() &&
               std::ranges::all_of(hashes, [&](const auto& aHash) { return aHash == hashes[0]; });
    }

    // A reference, so the options must outlive the bench.
    const BenchOptions& options;
    std::vector<Measure> measures;
    std::vector<std::string> hashes;
    int failures = 0;
};

// Each figure gets its own median, so the frame rate and the slowest frames shown together may
// come from different races.
template <class Figure>
double MedianOf(const std::vector<RaceFigures>& someRaces, Figure aFigure) {
    std::vector<double> values;
    for (const RaceFigures& race : someRaces) values.push_back(aFigure(race));
    return Median(values);
}

double FramesPerSecond(const RaceFigures& aRace) {
    return aRace.wallSeconds > 0.0 ? aRace.frames / aRace.wallSeconds : 0.0;
}

}  // namespace

int RunBench(const BenchOptions& anOptions) {
    Bench bench(anOptions);
    const std::vector<RaceFigures> plain = bench.Races("none", 1);
    const std::vector<RaceFigures> lowest = bench.Races("low", anOptions.runs);
    const std::vector<RaceFigures> defaults = bench.Races("default", anOptions.runs);

    if (!plain.empty()) {
        const RaceFigures& race = plain.front();
        // For instance, 60 simulated seconds in 0.3 s make 200, which holds against 150.
        const double speed = race.wallSeconds > 0.0 ? race.simSeconds / race.wallSeconds : 0.0;
        bench.Add("speedWithoutDrawing", "simulation without drawing (times real time)", ">= 150", speed,
                  speed >= 150.0);
        bench.Add("peakMiBWithoutDrawing", "its peak memory (MiB)", "< 60", race.peakRssMiB,
                  race.peakRssMiB < 60.0);
    }
    // A group without a successful race adds no measures, rather than zeros that would pass the
    // targets with an upper limit.
    if (!lowest.empty()) {
        const double fps = MedianOf(lowest, FramesPerSecond);
        bench.Add("fpsLowest", "1280x720 lowest settings (frames a second)", ">= 60", fps, fps >= 60.0);
    }
    if (!defaults.empty()) {
        const double fps = MedianOf(defaults, FramesPerSecond);
        const double p99 = MedianOf(defaults, [](const RaceFigures& aRace) { return aRace.frameMsP99; });
        // A race without an explosion enters the median as -1: with 20 and 30 beside it the median
        // is 20, but two such races and a 30 give -1, which misses.
        const double explosion =
            MedianOf(defaults, [](const RaceFigures& aRace) { return aRace.firstExplosionMsMax; });
        const double launch =
            MedianOf(defaults, [](const RaceFigures& aRace) { return aRace.firstFrameSeconds; });
        const double load =
            MedianOf(defaults, [](const RaceFigures& aRace) { return aRace.trackLoadSeconds; });
        bench.Add("fpsDefault", "1280x720 default settings (frames a second)", ">= 35", fps, fps >= 35.0);
        bench.Add("frameMsP99Default", "its 99th-percentile frame (ms)", "< 45", p99, p99 < 45.0);
        // Below zero when nothing exploded, which shows nothing.
        bench.Add("firstExplosionMsMax", "its longest frame as the first explosion spreads (ms)", "< 45",
                  explosion, explosion >= 0.0 && explosion < 45.0);
        bench.Add("firstFrameSeconds", "launch to first frame (s)", "< 1.5", launch, launch < 1.5);
        bench.Add("trackLoadSeconds", "track load (s)", "< 0.5", load, load < 0.5);
    }
    // The largest and not the median, so a single race above the limit is enough to miss it.
    double memory = 0.0;  // the most that any drawn race took
    for (const auto* races : {&lowest, &defaults})
        for (const RaceFigures& race : *races) memory = std::max(memory, race.peakRssMiB);
    // Without a drawn race the memory would still be 0 and would hold.
    if (!lowest.empty() || !defaults.empty())
        bench.Add("peakMiBDrawing", "peak memory while drawing (MiB)", "< 280", memory, memory < 280.0);
    // This compares repeated runs at the same detail too, so a race that does not repeat itself
    // also shows here.
    const bool same = bench.SameState();
    bench.Add("sameState", "same state with and without drawing", "yes", same ? 1.0 : 0.0, same);

    fmt::print(stderr, "\n{:<56} {:>8} {:>10}  holds\n", "measure", "target", "figure");
    Report report;
    std::vector<std::string> missed;
    // Whether a measure holds was settled on the unrounded figure, so 44.9999 prints as 45.000 and
    // still holds below 45.
    for (const Measure& measure : bench.measures) {
        fmt::print(stderr, "{:<56} {:>8} {:>10.3f}  {}\n", measure.name, measure.target, measure.figure,
                   measure.holds ? "yes" : "NO");
        if (!measure.holds) missed.push_back(measure.key);
    }
    report.Add("challenge", anOptions.challenge);
    report.Add("seconds", static_cast<double>(anOptions.seconds));
    report.Add("runs", anOptions.runs);
    for (const Measure& measure : bench.measures) report.Add(measure.key, measure.figure);
    // All the hashes go out in the order of the races, so that a differing one can be traced to
    // its run.
    report.Add("stateHashes", bench.hashes);
    report.Add("missed", missed);
    // Unequal states add one error to the failed races. When all three races of a single-run bench
    // fail, no hash is left and the sum is 4.
    report.Add("errors", bench.failures + (same ? 0 : 1));
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);
    return bench.failures > 0 || !same ? 1 : 0;
}

/*
 * Runs one challenge from launch to a verdict and prints one line of JSON on standard output.
 * RunRace starts a session, edits the profile and the challenge before the challenge is created,
 * steps frames until the track stands, then loops: a bot queues its keys, the session steps, and
 * the samplers note the frame. The challenge's progress is read from shared state in Challenges,
 * the player's car and money from User. Messages go to standard error, so that standard output
 * carries the report alone.
 */
#include "playtest/RaceCommand.h"

#include <fmt/core.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "challenges/Challenges.h"
#include "combat/effects/Effects.h"
#include "engine/base/Enums.h"
#include "engine/base/Strings.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "foundation/User.h"
#include "foundation/profile/UserVehicles.h"
#include "playtest/FinaleBot.h"
#include "playtest/RaceBot.h"
#include "playtest/RaceGrid.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counted in stepped frames and not in seconds, so a slow machine gets as many tries as a fast
// one.
constexpr int loadFrameLimit = 1800;
// The run is stopped when the wall clock passes this many times the simulated time, plus a grace.
constexpr double watchdogFactor = 20.0;
// In wall-clock seconds. With the default limit of 600 simulated seconds the run is stopped after
// 120 + 20 * 600 = 12120 seconds.
constexpr double watchdogGrace = 120.0;

double Since(Clock::time_point aStart) {
    return std::chrono::duration<double>(Clock::now() - aStart).count();
}

// A challenge number wins over a daily one. With no number given, daily must be set, because it is
// read without a check. "12_2" splits into "12" and "2": the second part must parse as a number,
// while the day is handed on as text.
ChallengeData ChosenChallenge(const RaceOptions& anOptions) {
    if (anOptions.challenge) return Challenges::GetChallengeData(*anOptions.challenge);
    const std::vector<std::string> parts = Split(*anOptions.daily, '_');
    const std::optional<int> number = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!number)
        throw std::runtime_error(
            fmt::format("expected --daily DAY_N, such as 12_2, not {}", *anOptions.daily));
    return Challenges::GetDailyChallengeData(*number, parts[0]);
}

// Puts the named vehicle in the player's garage, if need be, and behind the wheel.
void ChooseVehicle(const std::string& aName) {
    const auto car = ParseEnum<Vehicles::Cars>(aName);
    if (!car) throw std::runtime_error(fmt::format("there is no vehicle called {}", aName));
    // A vehicle already in the profile keeps its data; it is set up only when the player has none
    // of that name.
    if (User::GetUserVehicleCount(aName) == 0) User::SetupVehicle(aName);
    User::progress.vehicle = UserVehicle{*car, 1};
}

// Fills the mounting points in the order of the data's lists, front to special, one key each; "None" leaves
// a point empty. The points themselves are the vehicle's own.
void FitWeapons(const std::vector<std::string>& someKeys) {
    // Works on whichever vehicle the profile has selected, so ChooseVehicle has to come first. The
    // keys are written straight into the profile's own data.
    const UserVehicle& selected = User::progress.vehicle;
    UserVehicleData* vehicle = User::GetUserVehicleData(EnumName(selected.vehicle), selected.mod);
    if (!vehicle) throw std::runtime_error("the player's vehicle is not in the profile");
    VehicleWeapons& weapons = vehicle->weapons;
    size_t next = 0;
    for (std::vector<std::string>* points : {&weapons.front, &weapons.rear, &weapons.left, &weapons.right,
                                             &weapons.top, &weapons.bottom, &weapons.special}) {
        // With fewer keys than points, the points left over keep the weapons they had.
        for (std::string& point : *points) {
            if (next < someKeys.size()) point = someKeys[next++];
        }
    }
    // Keys can be left over only once every point is filled, so next is then the number of points.
    // Five keys for three points stop at next = 3 and throw, with the first three already written.
    if (next < someKeys.size())
        throw std::runtime_error(fmt::format("{} has only {} mounting points for {} weapons",
                                             EnumName(selected.vehicle), next, someKeys.size()));
}

// A run ended by the time limit or the watchdog while the race is undecided also reads as
// Unfinished.
std::string ResultOf(const ChallengeProgressData& aProgress) {
    using States = ChallengeProgressData::States;
    if (aProgress.state == States::Victory) return "Victory";
    if (aProgress.state == States::Defeat) return "Defeat";
    return "Unfinished";
}

// When the first explosion of the race went off, and the longest frame from then until its fire has
// spread: the first of anything may cost more than the rest, and a player would see it as a stall.
class FirstExplosion {
public:
    // Must be called after the frame has been stepped: the last entry of the list is then the
    // frame in which the explosion was first seen, and its index is kept. Once frame is set, later
    // explosions are ignored.
    void Note(const std::vector<float>& someFrameMilliseconds, double aSimSeconds) {
        if (!frame && Effects::parentObject) {
            const SceneObject& effects = *Effects::parentObject;
            for (int i = 0; i < effects.ChildCount(); ++i) {
                const Handle<SceneObject> effect = effects.Child(i);
                if (effect->IsActive() && Contains(effect->Name(), "Explosion")) {
                    frame = someFrameMilliseconds.size() - 1;
                    seconds = aSimSeconds;
                    break;
                }
            }
        }
    }
    // Expects the same list that Note was given, since frame is an index into it. Without an
    // explosion both keys are left out of the report.
    void Report(Report& aReport, const std::vector<float>& someFrameMilliseconds) const {
        if (!frame) return;
        const auto from = someFrameMilliseconds.begin() + static_cast<ptrdiff_t>(*frame);
        // The end is cut to the frames that were run. An explosion at index 100 covers 100 to 129,
        // or 100 to 109 if the run stopped after 110 frames. The range holds at least the
        // explosion's own frame, so max_element has something to point at.
        const auto to =
            someFrameMilliseconds.begin() +
            static_cast<ptrdiff_t>(std::min(*frame + followingFrames, someFrameMilliseconds.size()));
        aReport.Add("firstExplosionSeconds", seconds);
        aReport.Add("firstExplosionMsMax", static_cast<double>(*std::max_element(from, to)));
    }

private:
    static constexpr size_t followingFrames = 30;
    std::optional<size_t> frame;
    double seconds = 0.0;
};

// What the process holds in memory now. Under the address sanitizer freed blocks wait in its quarantine,
// resident, so there the count is of the blocks still allocated.
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
int MemoryMiB() {
    return static_cast<int>(__sanitizer_get_current_allocated_bytes() >> 20);
}
#else
// The second field of statm is the resident size in pages. The product is taken before the shift:
// 51200 pages of 4096 bytes are 209715200 bytes, which is 200 MiB. If the file can't be opened,
// the result is 0.
int MemoryMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}
#endif

// The scene's object count and the memory held, once a simulated minute, to show that a long run stays flat.
class MinuteSamples {
public:
    // Takes at most one sample a call, in the first frame at or past the minute, and labels it
    // with that minute. A run shorter than a minute leaves both lists empty.
    void Note(double aSimSeconds) {
        if (aSimSeconds < nextMinute * 60.0) return;
        const std::string minute = std::to_string(nextMinute++);
        objects.emplace_back(minute, Scene::ObjectCount());
        memory.emplace_back(minute, MemoryMiB());
    }
    void Report(Report& aReport) const {
        aReport.Add("objectsByMinute", objects);
        aReport.Add("memoryMiBByMinute", memory);
    }

private:
    int nextMinute = 1;
    std::vector<std::pair<std::string, int>> objects, memory;
};

// The list may hold handles that no longer lead to a vehicle; those are not counted.
int LiveVehicles() {
    int count = 0;
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles) count += vehicle ? 1 : 0;
    return count;
}

}  // namespace

int RunRace(const RaceOptions& anOptions) {
    const Clock::time_point launched = Clock::now();
    // Declared before the bots and samplers, so it is destroyed after them.
    Session session({.size = anOptions.size, .lowDetail = anOptions.lowDetail, .draws = anOptions.draws});
    if (!session.Start()) {
        fmt::print(stderr, "playtest: the game did not start\n");
        // A failed start still yields a line of JSON, with at least one error in it even if the
        // session counted none.
        fmt::print("{{\"result\":\"Unfinished\",\"errors\":{}}}\n", std::max(1, session.Errors()));
        std::fflush(stdout);
        return 1;
    }
    // Seeded after the start and before the challenge is created, so that creating it and the race
    // draw from the seeded sequence.
    if (anOptions.seed) Random::Seed(*anOptions.seed);
    if (!anOptions.vehicle.empty()) ChooseVehicle(anOptions.vehicle);
    if (!anOptions.weapons.empty()) FitWeapons(anOptions.weapons);
    // There is no garage scene to choose from, so the challenge is started as the garage would start it.
    const Clock::time_point trackAsked = Clock::now();
    ChallengeData challenge = ChosenChallenge(anOptions);
    // Edits the local copy, so it has to happen before Create is given it.
    ArrangeGrid(anOptions, challenge);
    Challenges::Create(challenge);
    for (int frame = 0; frame < loadFrameLimit && !Challenges::currentTrackData; ++frame)
        session.Step(Session::frameTime);
    const double loadSeconds = Since(launched);
    const double trackLoadSeconds = Since(trackAsked);
    // If the track never stood, the race loop is skipped but the report is still printed, with 0
    // frames, and the exit status is 1.
    const bool stood = Challenges::currentTrackData != nullptr;
    if (!stood) fmt::print(stderr, "playtest: the track did not stand after {} frames\n", loadFrameLimit);

    // Drops the frames spent loading, which would otherwise count in the percentiles.
    session.ForgetFrameTimes();
    RaceBot bot;
    // The finale is a script of its own, and goes on past its victory to the credits and the garage.
    const bool finale = Challenges::currentChallengeData.IsFinale();
    FinaleBot finaleBot;
    const int moneyBefore = User::progress.money;
    CarTally tally;
    FirstExplosion firstExplosion;
    MinuteSamples samples;
    const Clock::time_point raceStart = Clock::now();
    double simSeconds = 0.0;
    int frames = 0;
    bool timedOut = false;
    size_t nextShot = 0;
    std::vector<RaceOptions::Shot> shots = anOptions.shots;
    // Sorted so that one index can walk through the shots as time passes. The options are const,
    // hence the copy.
    std::ranges::sort(shots, {}, &RaceOptions::Shot::seconds);
    while (stood && simSeconds < anOptions.seconds && !Application::QuitRequested()) {
        const bool decided =
            Challenges::currentChallengeProgressData.state != ChallengeProgressData::States::Unknown;
        // An ordinary race ends with its verdict. The finale ends when its bot is done, or at a
        // verdict after which the bot does not play on.
        if (finale ? finaleBot.Done() || (decided && !finaleBot.PlaysOn()) : decided) break;
        if (Since(raceStart) > watchdogGrace + watchdogFactor * anOptions.seconds) {
            timedOut = true;
            fmt::print(stderr, "playtest: the watchdog stopped the run at {:.1f} simulated seconds\n",
                       simSeconds);
            break;
        }
        // A loop, because several shots may fall due in the same frame. A shot at 0 seconds is
        // asked for before the first step.
        while (nextShot < shots.size() && shots[nextShot].seconds <= simSeconds)
            Graphics::SaveScreenshot(shots[nextShot++].file);
        // Keys are queued before the step that reads them. With the AI driver no bot presses
        // anything, except in the finale, where its bot drives regardless.
        if (finale)
            finaleBot.Drive();
        else if (!anOptions.aiDriver)
            bot.Drive();
        session.Step(Session::frameTime);
        // Advanced before the samplers run, so they stamp events with the time at the end of the
        // frame.
        simSeconds += Session::frameTime;
        tally.Note(simSeconds);
        firstExplosion.Note(session.FrameMilliseconds(), simSeconds);
        samples.Note(simSeconds);
        ++frames;
    }
    bot.Release();
    finaleBot.Release();
    const double wallSeconds = Since(raceStart);

    const std::vector<std::string> missing = session.MissingResources();
    for (const std::string& address : missing) fmt::print(stderr, "playtest: missing {}\n", address);
    Report report;
    report.Add("result", ResultOf(Challenges::currentChallengeProgressData));
    report.Add("simSeconds", simSeconds);
    report.Add("wallSeconds", wallSeconds);
    report.Add("frames", frames);
    report.Add("loadSeconds", loadSeconds);
    report.Add("trackLoadSeconds", trackLoadSeconds);
    report.Add("firstFrameSeconds", session.FirstFrameSeconds());
    report.Add("frameMsP50", static_cast<double>(Percentile(session.FrameMilliseconds(), 0.5f)));
    report.Add("frameMsP99", static_cast<double>(Percentile(session.FrameMilliseconds(), 0.99f)));
    firstExplosion.Report(report, session.FrameMilliseconds());
    report.Add("drawCalls", Graphics::Statistics().drawCalls);  // of the last picture
    report.Add("shadowDrawCalls", Graphics::Statistics().shadowDrawCalls);
    report.Add("triangles", Graphics::Statistics().triangles);
    report.Add("shadowTriangles", Graphics::Statistics().shadowTriangles);
    report.Add("peakRssMiB", PeakResidentMiB());
    samples.Report(report);
    report.Add("vehicles", LiveVehicles());
    report.Add("takedowns", Challenges::currentChallengeProgressData.playersTakeDowns);
    report.Add("recoveries", tally.Recoveries());
    report.Add("recoveriesByCar", tally.RecoveriesByCar());
    report.Add("recoveryLog", tally.RecoveryLog());
    report.Add("lapsByCar", tally.LapsByCar());
    // The race record counts the start as the first lap.
    report.Add("laps", Vehicles::currentVehicle ? std::max(Vehicles::currentVehicle->race.lap - 1, 0) : 0);
    if (finale) {
        report.Add("finaleStates", finaleBot.States());
        report.Add("finaleDeaths", finaleBot.Deaths());
        report.Add("backInGarage", finaleBot.Done() ? 1 : 0);
        report.Add("moneyGained", User::progress.money - moneyBefore);
        report.Add("moneyPaid", finaleBot.Paid());
    }
    report.Add("errors", session.Errors());
    // Written as text, because a JSON reader that holds numbers as doubles would round so wide a
    // value.
    report.Add("stateHash", fmt::format("{:016x}", Scene::StateHash()));
    report.Add("missing", static_cast<int>(missing.size()));
    // The limit itself is allowed: with 3, three recoveries pass and four fail. A limit of 0
    // counts as set, and then one recovery fails the run.
    const bool overRecovered = anOptions.mostRecoveries && tally.MostRecoveries() > *anOptions.mostRecoveries;
    if (overRecovered)
        fmt::print(stderr, "playtest: a car was put back on the road {} times, more than {}\n",
                   tally.MostRecoveries(), *anOptions.mostRecoveries);
    // Losing the race or reaching the time limit is no failure.
    const bool failed = !stood || timedOut || session.Errors() > 0 || !missing.empty() || overRecovered;
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);  // the report must survive a failure while the game shuts down
    return failed ? 1 : 0;
}

/*
 * Stands up the garage, the campaign challenges and a month of daily ones in a single session,
 * then goes through the vehicles, the interface pages and the sound files, and prints one report
 * line. Problems go into a shared Findings, which drops repeats; it is collected after each
 * challenge and page, so that a problem is filed under what was running when it came up. An
 * exception while building a challenge, opening a page or reading a sound becomes a finding, and
 * the run goes on. Any error makes the result 1.
 */
#include "playtest/ContentCommand.h"

#include <fmt/core.h>

#include <cstdio>
#include <set>

#include "app/Wiring.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/TrackData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Layers.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/SoundCheck.h"

namespace {

constexpr int campaignChallenges = 37;  // and the garage, challenge 0
constexpr int daysInMonth = 31;
constexpr int challengesADay = 3;
constexpr int loadFrameLimit = 1800;
constexpr int settleFrames = 60;  // a second of play once the track stands
constexpr int pageFrames = 20;
// A marker may float this much over its ground, and the ground may lie this far above the marker's origin.
constexpr float groundReach = 12.0f;
constexpr float groundHeadroom = 3.0f;

// The markers that a vehicle or pickup is placed at, and so need ground under them.
bool IsMarker(const std::string& aName) {
    for (const char* prefix : {"Waypoint", "StartPos", "Pickup"}) {
        // The two excluded names begin with the prefixes themselves, so they would otherwise count
        // as markers: Waypoint12 passes, Waypoints does not.
        if (aName.starts_with(prefix) && aName != "Waypoints" && aName != "StartPositions") return true;
    }
    return false;
}

void CheckMarkers(const TrackData& aTrack, Findings& someFindings) {
    if (!aTrack.gameObject) return;
    const std::string where = fmt::format("Track{}", aTrack.trackNumber);
    aTrack.gameObject->Walk(SceneObject::Search::IncludeInactive, [&](SceneObject& anObject) {
        if (!IsMarker(anObject.Name())) return;
        // Starting above the marker lets the ray meet ground that lies a little over its origin. A
        // marker at height 5 is tested from 8 down to -7, a ray of 15 in all.
        const Ray down(anObject.Position() + Vector3::up * groundHeadroom, Vector3::down);
        if (!Physics::RayCast(down, groundHeadroom + groundReach, Layers::groundMask))
            someFindings.Add(where, fmt::format("{} has no ground under it", anObject.Name()));
    });
}

// Builds one challenge at a time in the borrowed session, and keeps the count of tracks that stood
// and the set of their numbers across calls.
class ChallengeBuilder {
public:
    ChallengeBuilder(Session& aSession, Findings& someFindings) : session(aSession), findings(someFindings) {}

    // The definition comes as a function so that an exception thrown while looking it up is caught
    // here too, and filed under aName.
    void Build(const std::string& aName, const std::function<ChallengeData()>& aDefinition) {
        try {
            const ChallengeData definition = aDefinition();
            Challenges::Create(definition);
            // A track that cannot load says so in an error; there is no need to wait for it then.
            const int errorsBefore = session.Errors();
            for (int frame = 0; frame < loadFrameLimit && !Challenges::currentTrackData; ++frame) {
                session.Step(Session::frameTime);
                if (session.Errors() > errorsBefore) break;
            }
            if (!Challenges::currentTrackData) {
                findings.Add(aName, fmt::format("its track {} did not stand", definition.trackNumber));
            } else {
                ++built;
                for (int settle = 0; settle < settleFrames; ++settle) session.Step(Session::frameTime);
                const TrackData& track = *Challenges::currentTrackData;
                // insert tells whether the number is new, so a track shared by several challenges
                // has its markers checked only the first time it stands.
                if (tracks.insert(track.trackNumber).second) CheckMarkers(track, findings);
            }
        } catch (const std::exception& error) {
            findings.Add(aName, error.what());
        }
        // Placed after the try block so that problems logged before an exception or a failed load
        // are still filed under this challenge, not the next.
        findings.Collect(aName);
    }

    int built = 0;
    std::set<int> tracks;

private:
    Session& session;
    Findings& findings;
};

void CheckPages(Session& aSession, Findings& someFindings) {
    const Handle<InterfaceScript> interface = Interface::currentInterface;
    if (!interface) {
        someFindings.Add("pages", "there is no interface");
        return;
    }
    std::vector<std::string> pages;
    // The names are copied before any page is opened, so the loop below does not depend on the
    // child list staying the same while the game runs.
    for (const Handle<SceneObject>& page : interface->Object().Children()) pages.push_back(page->Name());
    for (const std::string& page : pages) {
        try {
            const bool wasOpen = Interface::IsPanelActive(page);
            Interface::SetPanelActive(page, true);
            for (int frame = 0; frame < pageFrames; ++frame) aSession.Step(Session::frameTime);
            // A page that was open beforehand stays open; any other is closed again and gets a
            // frame for it before the next one opens.
            if (!wasOpen) Interface::SetPanelActive(page, false);
            aSession.Step(Session::frameTime);
        } catch (const std::exception& error) {
            someFindings.Add(page, error.what());
        }
        someFindings.Collect("page " + page);
    }
}

int CheckSounds(Findings& someFindings) {
    std::vector<std::string> addresses;
    for (const char* extension : AudioClip::extensions) {
        for (std::string& address : Resources::List("Audio", extension))
            addresses.push_back(std::move(address));
    }
    for (const std::string& address : addresses) {
        try {
            const Asset<AudioClip> clip = Resources::Load<AudioClip>(address);
            if (!clip) continue;
            SoundFile file(clip->file);
            const std::vector<int16_t> samples = file.Read(file.frames);
            const SoundFaults faults = CheckSound(samples, file.channels);
            if (faults.Any()) someFindings.Add(address, faults.Describe());
        } catch (const std::exception& error) {
            someFindings.Add(address, error.what());
        }
    }
    // Counts the addresses listed, including those whose clip did not load or had faults.
    return static_cast<int>(addresses.size());
}

}  // namespace

// Repeats are recognised by the whole line, place included: the same problem in two places gives
// two findings.
void Findings::Add(std::string_view aWhere, std::string_view aWhat) {
    std::string line = fmt::format("{}: {}", aWhere, aWhat);
    if (!seen.insert(line).second) return;
    fmt::print(stderr, "playtest: {}\n", line);
    all.push_back(std::move(line));
}

void Findings::Collect(std::string_view aWhere) {
    for (const std::string& line : session.TakeProblems()) Add(aWhere, line);
    for (const std::string& address : session.MissingResources()) {
        // A missing address is filed once for the whole run, under the place where it was first
        // noticed. Add alone would take it again for each later place, as the place is part of its
        // line.
        if (missingSeen.insert(address).second) Add(aWhere, "missing " + address);
    }
}

int RunContent() {
    Session session({.size = {640, 360}, .lowDetail = true});
    Findings findings(session);
    if (!session.Start()) findings.Add("start", "the game did not start");
    findings.Collect("start");

    ChallengeBuilder builder(session, findings);
    for (int number = 0; number <= campaignChallenges; ++number) {
        builder.Build(fmt::format("challenge {}", number),
                      [number] { return Challenges::GetChallengeData(number); });
    }
    // This makes 31 * 3 = 93 builds, which with the 38 of the loop above gives 131 if every track
    // stands.
    for (int day = 1; day <= daysInMonth; ++day) {
        for (int number = 1; number <= challengesADay; ++number) {
            builder.Build(fmt::format("daily {}_{}", day, number), [day, number] {
                return Challenges::GetDailyChallengeData(number, std::to_string(day));
            });
        }
    }

    // Read before the garage is built a second time below, which would raise the count by one.
    const int challenges = builder.built;
    // The vehicles and pages are checked in the garage, where the game shows them.
    builder.Build("the garage", [] { return Challenges::GetChallengeData(0); });
    const int vehicles = CheckVehicles(session, findings);
    CheckPages(session, findings);
    const int sounds = CheckSounds(findings);
    findings.Collect("the end");

    // The same problem can be in both counts, so the larger is taken instead of the sum: 3
    // findings and 5 session errors give 5.
    const int errors = std::max(static_cast<int>(findings.All().size()), session.Errors());
    Report report;
    report.Add("vehicles", vehicles);
    report.Add("weapons", MountableWeaponCount());
    report.Add("tracks", static_cast<int>(builder.tracks.size()));
    report.Add("challenges", challenges);
    report.Add("sounds", sounds);
    report.Add("errors", errors);
    report.Add("problems", findings.All());
    fmt::print("{}\n", report.Line());
    std::fflush(stdout);
    return errors > 0 ? 1 : 0;
}

#include <numbers>

#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleRaceData.h"

namespace {

constexpr float radius = 50.0f;
constexpr int waypointCount = 32;

// A marker that drives round the ring of waypoints, facing along it, and a race record that follows it.
class RingRace {
public:
    explicit RingRace(int aLaps = 3) {
        InstallFlatGround();
        Tracks::currentTrackData.waypoints = WaypointRing(radius, waypointCount);
        Challenges::currentChallengeData.challengeType = Challenges::Types::Battle;
        Challenges::currentChallengeData.laps = aLaps;
        car = SceneObject::Create("Car");
        PlaceAt(-0.5f);
        race.Initialize(nullptr, *car);
        race.enabled = true;
    }

    // At this many waypoints round the ring from the start line, `anOffset` to the right of the line,
    // facing forwards or backwards.
    void PlaceAt(float aWaypoints, float anOffset = 0.0f, bool aBackwards = false) {
        const float angle = 2.0f * std::numbers::pi_v<float> * aWaypoints / waypointCount;
        const Vector3 onLine{-radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
        const Vector3 heading{-std::cos(angle), 0.0f, -std::sin(angle)};
        car->SetPosition(onLine - onLine.Normalized() * anOffset);
        car->SetRotation(Quaternion::Look(aBackwards ? -heading : heading));
    }

    // Drives from where it is to `aWaypoints`, updating every tenth of a waypoint.
    void DriveTo(float aWaypoints) {
        for (; at < aWaypoints; at = std::min(at + 0.1f, aWaypoints)) {
            PlaceAt(at);
            race.Update(*car);
        }
        PlaceAt(at);
        race.Update(*car);
    }

    Handle<SceneObject> car;
    VehicleRaceData race;
    float at = -0.5f;
};

}  // namespace

// The start lies on the last segment, before the finish plane.
TEST(VehicleRaceData, StartsPendingAndCrossingTheLineStartsTheRace) {
    RingRace ring;
    ring.race.Update(*ring.car);
    EXPECT_EQ(ring.race.raceState, VehicleRaceData::RaceStates::Pending);
    EXPECT_EQ(ring.race.lap, 0);
    EXPECT_NEAR(ring.race.lapProgress, 1.0f - 0.5f / waypointCount, 1e-3f);
    ring.DriveTo(0.2f);
    EXPECT_EQ(ring.race.raceState, VehicleRaceData::RaceStates::Racing);
    EXPECT_EQ(ring.race.lap, 1);
    EXPECT_GT(ring.race.lapProgress, 1.0f);
    EXPECT_LT(ring.race.lapProgress, 1.0f + 0.5f / waypointCount);
}

// Three laps: the line is crossed at the start, twice more, and a fourth time to finish.
TEST(VehicleRaceData, CountsEachLapOnceAndFinishesAfterTheLast) {
    RingRace ring(3);
    const struct {
        float to;
        int lap;
        VehicleRaceData::RaceStates state;
    } steps[] = {{0.5f, 1, VehicleRaceData::RaceStates::Racing},
                 {1.0f * waypointCount + 0.5f, 2, VehicleRaceData::RaceStates::Racing},
                 {2.0f * waypointCount + 0.5f, 3, VehicleRaceData::RaceStates::Racing},
                 {3.0f * waypointCount + 0.5f, 4, VehicleRaceData::RaceStates::Finished},
                 {4.0f * waypointCount + 0.5f, 4, VehicleRaceData::RaceStates::Finished}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.to);
        ring.DriveTo(step.to);
        EXPECT_EQ(ring.race.lap, step.lap);
        EXPECT_EQ(ring.race.raceState, step.state);
    }
    // The planes of the last waypoint, behind the start, and of every waypoint from 0 to 4 laps on.
    EXPECT_EQ(ring.race.totalWaypoints, 1 + 4 * waypointCount + 1);
}

TEST(VehicleRaceData, BackingOverTheLineAndOnAgainCountsNoLap) {
    RingRace ring;
    ring.DriveTo(2.0f);
    for (float at = 2.0f; at > -1.0f; at -= 0.1f) {
        ring.PlaceAt(at);
        ring.race.Update(*ring.car);
    }
    ring.at = -1.0f;
    ring.DriveTo(3.0f);
    EXPECT_EQ(ring.race.lap, 1);
}

TEST(VehicleRaceData, InTeamBattlesTheLapCounterStaysAtOne) {
    RingRace ring;
    Challenges::currentChallengeData.challengeType = Challenges::Types::Team;
    ring.DriveTo(3.0f * waypointCount + 0.5f);
    EXPECT_EQ(ring.race.lap, 1);
    EXPECT_EQ(ring.race.raceState, VehicleRaceData::RaceStates::Racing);
}

// The track builder measures each waypoint's distance to the end of its own segment. Progress must grow
// steadily through the lap, also where a short segment follows a long one, and the lap is as long as the
// loop.
TEST(VehicleRaceData, ProgressGrowsSteadilyOverUnevenSegments) {
    RingRace ring;
    // Round a circle of radius 50 in steps of 3 and 1 fortieths in turn.
    std::vector<Vector3> points;
    for (int fortieths = 0; fortieths < 40; fortieths += points.size() % 2 ? 1 : 3) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(fortieths) / 40.0f;
        points.push_back({-radius * std::sin(angle), 0.0f, radius * std::cos(angle)});
    }
    points.push_back(points.front());
    Tracks::currentTrackData.waypoints = WaypointLoop({points.begin(), points.end() - 1});
    float loop = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i) loop += Distance(points[i], points[i + 1]);

    const auto placeOn = [&](size_t aSegment, float aShare) {
        const Vector3 from = points[aSegment], to = points[aSegment + 1];
        ring.car->SetPosition(Lerp(from, to, aShare));
        ring.car->SetRotation(Quaternion::Look(to - from));
    };
    placeOn(points.size() - 2, 0.9f);
    ring.race = {};
    ring.race.Initialize(nullptr, *ring.car);
    EXPECT_NEAR(ring.race.totalLapDistance, loop, 1e-3f);

    float covered = 0.0f;
    float previous = 0.0f;
    for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
        const float length = Distance(points[segment], points[segment + 1]);
        for (float share = 0.05f; share < 1.0f; share += 0.1f) {
            SCOPED_TRACE(testing::Message() << segment << " " << share);
            placeOn(segment, share);
            ring.race.Update(*ring.car);
            ring.race.Update(*ring.car);  // a plane a frame: let it catch up
            EXPECT_GT(ring.race.lapProgress, previous);
            EXPECT_NEAR(ring.race.lapProgress, 1.0f + (covered + share * length) / loop, 1e-4f);
            previous = ring.race.lapProgress;
        }
        covered += length;
    }
}

// Wrong way: 30 or more from the crossing line ahead, with that line behind the car.
TEST(VehicleRaceData, WrongWayOnlyFarFromTheLineAndFacingAway) {
    RingRace ring;
    ring.DriveTo(4.0f);
    const struct {
        float at, offset;
        bool backwards, wrongWay;
    } cases[] = {{4.0f, 0.0f, false, false},
                 {4.0f, 0.0f, true, false},
                 {1.0f, 0.0f, true, true},
                 {1.0f, 0.0f, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << (c.backwards ? " backwards" : " forwards"));
        ring.PlaceAt(c.at, c.offset, c.backwards);
        ring.race.Update(*ring.car);
        EXPECT_EQ(ring.race.wrongWay, c.wrongWay);
        EXPECT_EQ(ring.race.perpDistance >= 30.0f, c.at == 1.0f);
    }
}

// Fall recovery reads this: only a car below height 0 reads negative, however far below its line it is.
TEST(VehicleRaceData, HeightBelowTheLineCountsNegativeOnlyUnderGround) {
    RingRace ring;
    ring.DriveTo(2.0f);
    const Vector3 onLine = ring.car->Position();
    ring.car->SetPosition(onLine + Vector3::down * 36.0f);
    ring.race.Update(*ring.car);
    EXPECT_FLOAT_EQ(ring.race.waypointYDiff, -36.0f);

    for (WaypointData* waypoint :
         {&ring.race.waypointData, &ring.race.previousWaypointData, &ring.race.distanceWaypoint}) {
        waypoint->position.y = 45.0f;
    }
    ring.car->SetPosition(onLine + Vector3::up * 5.0f);
    ring.race.Update(*ring.car);
    EXPECT_FLOAT_EQ(ring.race.waypointYDiff, 40.0f);
}

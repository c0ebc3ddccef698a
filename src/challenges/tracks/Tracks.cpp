/*
 * Loads a track in two stages that share the static currentTrackData. Load() empties that record,
 * names the scene and root, and leaves a routine waiting on trackScript; when the scene is there,
 * the routine calls Build(). Build() finds the root, reads waypoints and start positions from
 * named markers, adds scrollers, destructibles and pickups, and hands the finished record to
 * Challenges last. GetClosestWaypoint() then reads the waypoints that were built.
 */
#include "challenges/tracks/Tracks.h"

#include <fmt/format.h>
#include <array>

#include "challenges/Challenges.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/pickups/PickUps.h"
#include "challenges/tracks/TrackScript.h"
#include "combat/effects/TextureScrollingScript.h"
#include "engine/base/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Scene.h"
#include "foundation/Loader.h"
#include "foundation/Managers.h"
#include "foundation/Utils.h"

namespace {

// The last pass also looks for the marker after its own, Waypoint999, so the names stay at three
// digits.
constexpr int maxWaypoints = 998;
constexpr LayerMask groundMask = 1;

constexpr std::array<std::string_view, 4> textureScrollerObjectNames{
    "StartArchMessageScreen", "StartArchMainScreens", "StartPanelsRightScreens", "StartPanelsLeftScreens"};
constexpr std::array<std::string_view, 5> textureScrolleArrowNames{
    "DirectionArrows00", "ArrowPanelBigYRScreen00", "ArrowPanelBigRRScreen00", "ArrowPanelBigYLScreen00",
    "ArrowPanelBigRLScreen00"};

std::string WaypointName(int anId) {
    return fmt::format("Waypoint{:03}", anId);
}

struct GroundPoint {
    Vector3 point;
    Vector3 normal = Vector3::up;
};

// A marker without ground below keeps its own place and the world's up.
GroundPoint GroundUnder(const SceneObject& aMarker) {
    // The ray starts one unit above the marker, so a marker lying exactly on the ground, or
    // slightly under it, still finds the surface.
    const RayHit hit =
        Physics::RayCast(Ray(aMarker.Position() + Vector3::up, Vector3::down), 100.0f, groundMask);
    if (hit) return {hit.point, hit.normal};
    Log::Error("[Tracks] BuildWayPoints(). No ground under {}", aMarker.Name());
    return {aMarker.Position(), Vector3::up};
}

void AddScroller(SceneObject& anObject, float aSpeed) {
    // An object that already carries a scroller keeps it with its own speed and offset.
    if (anObject.Get<TextureScrollingScript>()) return;
    const Handle<TextureScrollingScript> scroller = anObject.Add<TextureScrollingScript>();
    scroller->speed = aSpeed;
    scroller->offset = {1.0f, 0.0f};
}

}  // namespace

void Tracks::Initialize() {
    parentObject = Utils::FindOrCreate("_Track");
    // LoadTrack() runs on this object, so it has to outlive the scene that the load replaces.
    parentObject->SurviveSceneLoads();
    trackScript = parentObject->GetOrAdd<TrackScript>();
    initialized = true;
}

void Tracks::Load(int aTrackNumber) {
    if (!initialized || !parentObject) Initialize();
    Managers::Reset();
    // An earlier load that is still waiting would otherwise go on to call Build() with the new
    // track's data.
    trackScript->StopAllRoutines();
    // The pointer refers to currentTrackData, which is emptied next, so it stays null until
    // Build() has filled the record again.
    trackScript->trackData = nullptr;
    currentTrackData = TrackData{};
    currentTrackData.trackNumber = aTrackNumber;
    // Number 5 asks for the scene "Track5" and the root "Track5_Prefab".
    currentTrackData.rootName = "Track" + std::to_string(aTrackNumber) + "_Prefab";
    trackScript->StartRoutine(trackScript->LoadTrack("Track" + std::to_string(aTrackNumber)), "LoadTrack");
}

void Tracks::Build() {
    Managers::Initialize();
    TrackData& track = currentTrackData;
    Handle<SceneObject> root = Scene::Find(track.rootName);
    if (!root) {
        // A scene without the root gets it from the prefabs, under the name that was looked for.
        if (const Handle<SceneObject> copy = Loader::LoadSceneObject("prefabs/tracks/" + track.rootName)) {
            copy->SetName(track.rootName);
            root = copy;
        }
    }
    if (!root)
        throw std::runtime_error("The track " + std::to_string(track.trackNumber) + " has no root object " +
                                 track.rootName);
    // BuildScrollers() searches below this object, so it has to be set before that call.
    track.gameObject = root;
    BuildWayPoints(track);
    BuildStartPositions();
    BuildScrollers();
    Destructibles::Build(track);
    if (track.trackNumber == finaleTrack)
        PickUps::BuildCustom();
    else
        PickUps::Build(track);
    if (trackScript) trackScript->trackData = &track;
    // The challenge comes last because it is given the record with its waypoints and start
    // positions already filled in.
    Challenges::Build(track);
}

void Tracks::BuildWayPoints(TrackData& aTrackData) {
    aTrackData.waypoints.clear();
    float distanceFromStart = 0.0f;
    // The last waypoint closes the lap back to this marker. Destroy() was called on it in the
    // first pass, so the loop relies on the object outliving that call.
    const Handle<SceneObject> first = Scene::Find(WaypointName(1));
    for (int id = 1; id <= maxWaypoints; ++id) {
        const Handle<SceneObject> marker = Scene::Find(WaypointName(id));
        // Numbering must have no gaps: if Waypoint007 is absent, the line ends at 6 even when
        // Waypoint008 exists.
        if (!marker) break;
        Handle<SceneObject> next = Scene::Find(WaypointName(id + 1));
        if (!next) next = first;

        WaypointData waypoint;
        waypoint.number = id;
        waypoint.width = marker->LocalScale().x;
        const GroundPoint p = GroundUnder(*marker);
        const GroundPoint q = GroundUnder(*next);
        waypoint.length = (q.point - p.point).Length();
        // Two markers at one place, or a track with a single marker, give no direction to divide
        // out. Direction and cross are then zero, and both ends of the line fall on the point
        // itself.
        waypoint.direction = waypoint.length > 0.00001f ? (q.point - p.point) / waypoint.length : Vector3{};
        waypoint.cross = Cross(waypoint.direction, p.normal);
        waypoint.halfWidth = waypoint.width * 0.5f;
        waypoint.line = {p.point - waypoint.cross * waypoint.halfWidth,
                         p.point + waypoint.cross * waypoint.halfWidth};
        waypoint.position = p.point;
        waypoint.up = p.normal;
        // The segment is added before the sum is stored: lengths of 10, 12 and 8 are stored as 10,
        // 22 and 30.
        distanceFromStart += waypoint.length;
        waypoint.distanceFromStart = distanceFromStart;
        if (debugWaypoints) {
            DebugLines::Line(p.point, p.point + p.normal * 3.0f, Color::red, infinity);
            DebugLines::Line(p.point, q.point, Color::green, infinity);
            DebugLines::Line(waypoint.line[0], waypoint.line[1], Color::blue, infinity);
        }
        marker->Destroy();
        aTrackData.waypoints.push_back(waypoint);
    }
}

void Tracks::BuildStartPositions() {
    TrackData& track = currentTrackData;
    track.startPositions.clear();
    const ChallengeTypes type = Challenges::currentChallengeData.challengeType;
    // The prefix ends in two zeros and the key adds one digit, as in "StartPosRace008", so this
    // naming holds for keys up to 9. The type must already be set in Challenges, since it also
    // decides how many markers are required.
    const std::string prefix = type == ChallengeTypes::Team ? "StartPosTeam00" : "StartPosRace00";
    const int count = type == ChallengeTypes::Credits ? 4 : 8;
    for (int key = 1; key <= count; ++key) {
        const std::string name = prefix + std::to_string(key);
        const Handle<SceneObject> marker = Scene::Find(name);
        if (!marker)
            throw std::runtime_error("The track " + std::to_string(track.trackNumber) +
                                     " has no start marker " + name);
        track.startPositions[key] = SpawnData::At(*marker);
    }
}

void Tracks::BuildScrollers() {
    const Handle<SceneObject> root = currentTrackData.gameObject;
    if (!root) return;
    // Names that the track does not have are passed over, unlike a start marker, which is
    // required.
    for (const std::string_view name : textureScrollerObjectNames)
        if (const Handle<SceneObject> object = root->Find(name)) AddScroller(*object, 0.1f);
    for (const std::string_view name : textureScrolleArrowNames)
        for (int i = 0; i <= 12; ++i)
            if (const Handle<SceneObject> object = root->Find(std::string(name) + std::to_string(i)))
                AddScroller(*object, -0.5f);
}

int Tracks::GetClosestWaypoint(Vector3 aPosition) {
    int closest = -1;
    float best = infinity;
    const std::vector<WaypointData>& waypoints = currentTrackData.waypoints;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        // Squared lengths sort the same way as lengths and need no root. On a tie the lower index
        // stays. The index is one less than the waypoint's number, so index 4 is waypoint 5.
        const float distance = (waypoints[i].position - aPosition).LengthSquared();
        if (distance < best) {
            best = distance;
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

/*
 * Turns the centreline, the recipe and the dressing into empty scene nodes along the road.
 * Distances run along the lap from the start line, offsets run across the road, and a RoadFrame
 * turns the two into a position and a heading. The constructor settles the waypoint count once;
 * Waypoints and TvCameras both divide the lap by it, so the ranges in the camera names match the
 * waypoints.
 */
#include "bake/tracks/Markers.h"

#include <cmath>

#include "engine/base/Error.h"
#include "engine/math/Math.h"

namespace bake {
namespace {

constexpr int gridPlaces = 8;
constexpr float waypointLift = 1.0f;
constexpr float startLift = 0.3f;
constexpr float pickupLift = 2.0f;
constexpr float gridLead = 7.0f;  // from the start line to the first place
constexpr float gridRow = 9.0f;   // between rows of two
constexpr float gridStagger = 4.5f;
// A team battle's opponents start this far up the road from the player's side: within a gun's reach, so
// that the fight starts when the weapons go hot. Half a lap apart, two sides at one pace never met.
constexpr float teamGap = 45.0f;
constexpr float cameraHeight = 7.0f;
constexpr int mostWaypoints = 998;

}  // namespace

// The three arguments are kept by reference and must outlive this object. A lap of 1200 with a
// spacing of 10 gives 120 waypoints.
Markers::Markers(const Centreline& aLine, const TrackRecipe& aRecipe, const Dressing& aDressing)
    : line(aLine),
      recipe(aRecipe),
      dressing(aDressing),
      waypointCount(static_cast<int>(std::round(aLine.Length() / aRecipe.waypointSpacing))) {
    if (waypointCount < 30 || waypointCount > mostWaypoints)
        Raise("waypointSpacing: gives {} waypoints, where 30 to {} work", waypointCount, mostWaypoints);
}

ModelNode Markers::Waypoints() const {
    ModelNode holder{"Waypoints"};
    for (int i = 0; i < waypointCount; ++i) {
        // Dividing by the full count leaves the last waypoint one step short of the start line:
        // 100 of them on a lap of 1000 stand at 0, 10 and so on to 990.
        const RoadFrame frame =
            line.At(line.Length() * static_cast<float>(i) / static_cast<float>(waypointCount));
        holder.children.push_back({.name = fmt::format("Waypoint{:03}", i + 1),
                                   .position = frame.position + Vector3::up * waypointLift,
                                   .rotation = {0.0f, frame.Heading(), 0.0f},
                                   .scale = {frame.width, 1.0f, 1.0f}});
    }
    return holder;
}

// Distances are negative, behind the start line: place 1 is at -7, place 2 at -11.5, place 3 at
// -16 and place 8 at -38.5. The width at the start line serves all rows; 12 units give offsets of
// -2.7 and 2.7.
std::pair<float, float> Markers::GridPlace(int aPlace) const {
    const int row = (aPlace - 1) / 2, column = (aPlace - 1) % 2;
    const float halfWidth = line.At(0.0f).width * 0.5f;
    return {-(gridLead + row * gridRow + column * gridStagger), (column ? 0.45f : -0.45f) * halfWidth};
}

ModelNode Markers::StartPlace(const std::string& aName, float aDistance, float anAcross) const {
    const RoadFrame frame = line.At(aDistance);
    // The pitch of -90 turns local +z up and +y backwards; the half turn of yaw then brings +y
    // round to the road's heading.
    return {.name = aName,
            .position = frame.At(anAcross) + Vector3::up * startLift,
            .rotation = {-90.0f, Repeat(frame.Heading() + 180.0f, 360.0f), 0.0f}};
}

std::vector<ModelNode> Markers::StartPlaces() const {
    std::vector<ModelNode> places;
    for (int place = 1; place <= gridPlaces; ++place) {
        const auto [distance, across] = GridPlace(place);
        places.push_back(StartPlace(fmt::format("StartPosRace{:03}", place), distance, across));
    }
    // A team battle starts the opponents (1 to 4) a short way ahead of the player's side (5 to 8), which
    // stands on the front of the race grid.
    for (int place = 1; place <= gridPlaces; ++place) {
        const bool opponent = place <= gridPlaces / 2;
        // Both sides use grid places 1 to 4: the player's side stands at -7 to -20.5, the
        // opponents at 38 to 24.5.
        const auto [distance, across] = GridPlace(opponent ? place : place - gridPlaces / 2);
        places.push_back(StartPlace(fmt::format("StartPosTeam{:03}", place),
                                    distance + (opponent ? teamGap : 0.0f), across));
    }
    return places;
}

std::vector<ModelNode> Markers::Pickups() const {
    std::vector<ModelNode> pickups;
    std::map<std::string, int> numbers;
    for (const PickupRecipe& pickup : recipe.pickups) {
        const RoadFrame frame = line.At(pickup.at * line.Length());
        // A nonzero offset, in units, wins over across, which is a share of the half width: on a
        // road 10 wide, across 0.5 gives 2.5.
        const float across = pickup.offset != 0.0f ? pickup.offset : pickup.across * frame.width * 0.5f;
        Vector3 at = frame.At(across);
        at.y = dressing.GroundAt(frame, across) + pickupLift;
        // On the road itself the height comes from the road's frame, not from the ground.
        if (std::abs(across) <= frame.width * 0.5f) at.y = frame.At(across).y + pickupLift;
        pickups.push_back({.name = fmt::format("Pickup{}{}", pickup.type, ++numbers[pickup.type]),
                           .position = at,
                           .rotation = {0.0f, frame.Heading() + 180.0f, 0.0f}});
    }
    return pickups;
}

std::vector<ModelNode> Markers::TvCameras() const {
    std::vector<ModelNode> cameras;
    const int count = std::max(1, recipe.tvCameras);
    for (int i = 0; i < count; ++i) {
        // Integer division makes the runs meet without gap or overlap: 100 waypoints and 3 cameras
        // give 0 to 32, 33 to 65 and 66 to 99.
        const int first = waypointCount * i / count, last = waypointCount * (i + 1) / count - 1;
        const float from = line.Length() * first / waypointCount, to = line.Length() * last / waypointCount;
        const RoadFrame middle = line.At((from + to) * 0.5f);
        // On the inside of the stretch, where it sees the most of it.
        const float side = middle.turn > 0.0f ? 1.0f : -1.0f;
        const float across = side * (middle.width * 0.5f + 9.0f);
        Vector3 at = middle.At(across);
        at.y = dressing.GroundAt(middle, across) + cameraHeight;
        const Vector3 look = middle.position - at;
        cameras.push_back({.name = fmt::format("CameraTV{:02}_{}_{}", i + 1, first, last),
                           .position = at,
                           .rotation = {ToDegrees(std::atan2(-look.y, look.WithY(0).Length())),
                                        ToDegrees(std::atan2(look.x, look.z)), 0.0f}});
    }
    return cameras;
}

}  // namespace bake

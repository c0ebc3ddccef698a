/*
 * Works out what stands beside the road from the centreline, the road's profile, the land and the
 * recipe, and changes none of them. It keeps references to them, so they must outlive it. Places
 * are found as a distance along the lap and an offset across it, and most then take their height
 * from GroundAt. Landmarks are built once for output and again for their clearings, which the
 * scattered props must avoid. The random draws come from set seeds, so their order decides where
 * things land.
 */
#include "bake/tracks/Dressing.h"

#include <cmath>

#include "bake/kit/Placement.h"
#include "bake/kit/Shapes.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/Placements.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace bake {
namespace {

constexpr float sharpTurn = 0.9f;       // degrees a unit, radius about 65, that deserve a board
constexpr float boardLead = 12.0f;      // before the bend's start
constexpr float boardSpacing = 130.0f;  // the least distance between two boards

Vector3 Level(Vector3 aVector) {
    return aVector.WithY(0.0f).Normalized();
}

}  // namespace

Dressing::Dressing(const Centreline& aLine, const TrackRecipe& aRecipe, const Roadway& aRoadway,
                   const Terrain& aTerrain)
    : line(aLine), recipe(aRecipe), roadway(aRoadway), terrain(aTerrain) {}

float Dressing::GroundAt(const RoadFrame& aFrame, float anAcross) const {
    const RoadProfile& profile = roadway.Profile();
    const float half = aFrame.width * 0.5f;
    const Vector3 point = aFrame.At(anAcross);
    const float land = terrain.HeightAt(point.x, point.z);
    // How far the point lies beyond the barrier's foot, negative on the road's side of it. From
    // the foot the bank falls evenly: with a drop of 3 over a bank of 6, a point 2 further out is
    // 1 lower. Past the bank only the land counts.
    const float outside = std::abs(anAcross) - profile.Barrier(half) - profile.barrierFoot;
    const float bank = aFrame.At(std::copysign(profile.Barrier(half) + profile.barrierFoot, anAcross)).y -
                       profile.drop * std::max(0.0f, outside) / profile.bank;
    return std::max(land, outside < profile.bank ? bank : land);
}

bool Dressing::IsClearOfRoad(Vector3 aPoint, float aRoom) const {
    // Asks the whole lap and not just the frame that the point was placed from, since another
    // stretch of road may pass close by.
    const Centreline::Nearest nearest = line.NearestTo(aPoint.x, aPoint.z);
    return nearest.across >
           roadway.Profile().Barrier(nearest.halfWidth) + roadway.Profile().barrierFoot + aRoom;
}

bool Dressing::IsDry(const RoadFrame& aFrame, float anAcross, float aBehind) const {
    // aBehind carries the sign of the side: at -15 on the left, -10 tests the land at -15 and at
    // -25.
    for (const float across : {anAcross, anAcross + aBehind}) {
        const Vector3 point = aFrame.At(across);
        if (terrain.HeightAt(point.x, point.z) < recipe.water.level) return false;
    }
    return true;
}

std::vector<Placed> Dressing::Props() const {
    std::vector<Placed> props;
    const std::vector<Bounds> clearings = Clearings();
    Scatter(recipe.props, clearings, props);
    for (const ScatterRecipe& row : recipe.rows) Scatter(row, clearings, props);
    return props;
}

void Dressing::Scatter(const ScatterRecipe& scatter, const std::vector<Bounds>& clearings,
                       std::vector<Placed>& props) const {
    if (scatter.models.empty()) return;
    std::vector<Geometry> models;
    for (const ModelRecipe& model : scatter.models)
        models.push_back(Within(model.name, [&] { return BuildModel(model).Flattened(); }));
    const std::vector<Bounds> footprints = PlacedFootprints(recipe);
    std::vector<float> weights = scatter.weights;
    // Without weights the models share alike; with too few, the rest get 0. Weights of 3 and 1 for
    // three models become 3, 1, 0, and a pick of 3.5 passes the first, leaves 0.5 and stops at the
    // second.
    weights.resize(models.size(), weights.empty() ? 1.0f : 0.0f);
    float total = 0.0f;
    for (const float weight : weights) total += weight;

    // Each scatter has a source of its own, so a change to one row leaves the props of the others
    // where they were.
    RandomSource random(static_cast<uint64_t>(scatter.seed));
    const RoadProfile& profile = roadway.Profile();
    for (const float side : {-1.0f, 1.0f}) {
        if (scatter.side != 0 && side != static_cast<float>(scatter.side)) continue;
        for (float distance = 0.0f; distance < line.Length(); distance += scatter.spacing) {
            // The shift stops at 0.8 of the spacing, so neighbours on one side stay in order, at
            // least a fifth of the spacing apart along the road.
            const RoadFrame frame = line.At(distance + random.Float(0.0f, scatter.spacing * 0.8f));
            // Most stand near the barrier, where they give the most sense of speed.
            const float share = random.Value();
            // Squaring draws the props inwards: with offsets from 2 to 42, a share of 0.5 gives
            // 12, not 22, so about half stand in the nearest quarter.
            const float offset = Lerp(scatter.offset.x, scatter.offset.y, share * share);
            const float across = side * (profile.Barrier(frame.width * 0.5f) + profile.barrierFoot + offset);
            Vector3 at = frame.At(across);
            // A place refused here skips the draws further down, so changing a clearing or a
            // footprint also moves the props that come later in the same scatter.
            if (!IsClearOfRoad(at, scatter.offset.x * 0.8f) || IsInFootprint(footprints, at, 3.0f) ||
                IsInFootprint(clearings, at, 0.0f))
                continue;
            float pick = random.Float(0.0f, total);
            size_t chosen = 0;
            while (chosen + 1 < models.size() && pick >= weights[chosen]) pick -= weights[chosen++];
            at.y = GroundAt(frame, across) - 0.08f;
            if (recipe.water.IsPresent() && !IsDry(frame, across, side * scatter.inland)) continue;
            const float size = random.Float(scatter.scale.x, scatter.scale.y);
            // Drawn even when facing makes no use of it, so that switching facing leaves the later
            // draws alone.
            const float turn = random.Float(0.0f, 360.0f);
            // Facing turns the model's +z to the road: on the right of a road with heading 0 this
            // is -90, towards -x.
            const float heading = scatter.facing ? frame.Heading() - side * 90.0f : turn;
            props.push_back(
                {frame.distance,
                 Geometry(models[chosen]).Place(Placement(at, {0.0f, heading, 0.0f}, Vector3::one * size))});
        }
    }
}

Geometry Dressing::ArrowBoard(const RoadFrame& aFrame, float aSide, float aTurn) const {
    const ThemeRecipe& theme = recipe.theme;
    const RoadProfile& profile = roadway.Profile();
    const float across = aSide * (profile.Barrier(aFrame.width * 0.5f) + profile.barrierFoot + 1.2f);
    const Vector3 foot = aFrame.At(across).WithY(GroundAt(aFrame, across));
    // It faces the cars that come, turned a little towards the road.
    const Vector3 facing = Level(-aFrame.forward - aFrame.right * (aSide * 0.25f));
    // The signs are turned because the board's front is its -z. On the right of a level road with
    // heading 0, facing leans to -x and the heading comes to about 14 degrees.
    const float heading = ToDegrees(std::atan2(-facing.x, -facing.z));
    const Affine place = Placement(foot, {0.0f, heading, 0.0f});
    constexpr float width = 7.0f, height = 1.8f, lift = 1.3f, thick = 0.16f;

    Geometry board;
    for (const float x : {-width * 0.32f, width * 0.32f})
        board.Add(Shapes::Box({0.16f, lift + 0.3f, 0.16f}).Finish("Metal", {0.45f, 0.46f, 0.5f}),
                  Placement({x, (lift + 0.3f) * 0.5f, thick}));
    board.Add(Shapes::Box({width, height, thick}, 0.03f).Finish("Matte", theme.board),
              Placement({0.0f, lift + height * 0.5f, 0.0f}));
    // Chevrons on the front, which looks along -z, pointing the way the road bends.
    const float direction = aTurn > 0.0f ? 1.0f : -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 1.9f;
        const auto at = [&](float aU, float aV) {
            // Just in front of the board's face, as figures in the same plane would flicker
            // against it.
            return Vector3{x + aU * direction, lift + height * 0.5f + aV, -thick * 0.5f - 0.02f};
        };
        const float tip = 0.55f, arm = 0.35f, span = 0.7f;
        std::vector<Vector3> upper{at(-arm, span), at(-arm + 0.4f, span), at(tip, 0.0f),
                                   at(tip - 0.4f, 0.0f)};
        std::vector<Vector3> lower{at(tip - 0.4f, 0.0f), at(tip, 0.0f), at(-arm + 0.4f, -span),
                                   at(-arm, -span)};
        for (auto* figure : {&upper, &lower}) {
            if (direction < 0.0f) std::ranges::reverse(*figure);  // mirrored, so anticlockwise
            board.AddFace(*figure, "Glow", theme.arrow);
        }
    }
    return board.Place(place);
}

std::vector<Placed> Dressing::ArrowBoards() const {
    std::vector<Placed> boards;
    float lastBoard = -infinity;
    for (float distance = 0.0f; distance < line.Length(); distance += 4.0f) {
        const RoadFrame frame = line.At(distance);
        // Spacing is counted between the places in the bends, not between the boards. In steps of
        // 4, a bend that stays sharp gets its next board 132 further on.
        if (std::abs(frame.turn) < sharpTurn || distance - lastBoard < boardSpacing) continue;
        // Near the start line this wraps: on a lap of 1,000, a bend found at 4 has its board at
        // 992, and the board is listed under that distance.
        const RoadFrame before = line.At(distance - boardLead);
        const float side = frame.turn > 0.0f ? -1.0f : 1.0f;  // on the outside of the bend
        boards.push_back({before.distance, ArrowBoard(before, side, frame.turn)});
        lastBoard = distance;
    }
    return boards;
}

ModelNode Dressing::Landmark(size_t anIndex) const {
    const LandmarkRecipe& landmark = recipe.landmarks[anIndex];
    return Within(fmt::format("landmarks[{}]", anIndex), [&] {
        const RoadFrame frame = line.At(landmark.at * line.Length());
        const float across = static_cast<float>(landmark.side) * landmark.offset;
        Vector3 at = frame.At(across);
        // With side 0 the landmark stands in the middle of the road and takes the road's own
        // height, since GroundAt is for places beside it.
        at.y = (landmark.side == 0 ? frame.position.y : GroundAt(frame, across)) - landmark.sink;
        ModelNode node = BuildModel(landmark.model);
        if (node.name.empty()) node.name = fmt::format("Landmark{:02}", anIndex + 1);
        node.position = at;
        node.rotation = {0.0f, frame.Heading() + landmark.turn, 0.0f};
        return node;
    });
}

std::vector<ModelNode> Dressing::Landmarks() const {
    std::vector<ModelNode> landmarks;
    for (size_t i = 0; i < recipe.landmarks.size(); ++i) landmarks.push_back(Landmark(i));
    return landmarks;
}

std::vector<Bounds> Dressing::Clearings() const {
    std::vector<Bounds> clearings;
    for (size_t i = 0; i < recipe.landmarks.size(); ++i) {
        const float clearing = recipe.landmarks[i].clearing;
        if (clearing <= 0.0f) continue;
        Bounds bounds = Landmark(i).Flattened().GetBounds();
        bounds.extents += Vector3::one * clearing;
        clearings.push_back(bounds);
    }
    return clearings;
}

std::vector<ModelNode> Dressing::Destructibles() const {
    std::vector<ModelNode> pieces;
    std::map<std::string, int> numbers;
    RandomSource random(91);
    for (const DestructibleRecipe& group : recipe.destructibles) {
        const Geometry model = Within(group.key, [&] { return BuildModel(group.model).Flattened(); });
        for (const float at : group.at) {
            for (int i = 0; i < group.count; ++i) {
                // With a count of 4, the pieces stand at -3.4, -1.7, 0 and 1.7 from the given
                // place.
                const RoadFrame frame = line.At(at * line.Length() + (i - group.count * 0.5f) * 1.7f);
                const float across =
                    group.side * (frame.width * 0.5f + group.offset + random.Float(-0.3f, 0.3f));
                Vector3 place = frame.At(across);
                // Out to the kerb's edge a piece stays on the road's own surface, banking
                // included; beyond that it stands on the ground.
                if (std::abs(across) > frame.width * 0.5f + roadway.Profile().kerb)
                    place.y = GroundAt(frame, across);
                // Numbers run on by key, not by group, so two groups that share a key still get
                // different names.
                pieces.push_back({.name = fmt::format("{}{:03}", group.key, ++numbers[group.key]),
                                  .position = place,
                                  .rotation = {0.0f, random.Float(0.0f, 360.0f), 0.0f},
                                  .geometry = model});
            }
        }
    }
    return pieces;
}

}  // namespace bake

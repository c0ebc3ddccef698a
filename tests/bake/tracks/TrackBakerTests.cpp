/*
 * Bakes a small loop from recipe text and checks the scene that comes out, and builds centrelines
 * and a row of models directly where their geometry is the question. The BakedLoop fixture writes
 * the recipe to a scratch folder, runs TrackBaker on it and parses the scene's first object into
 * root, which the tests then search with Child and VectorOf. Tests that need another recipe call
 * Bake themselves or stop short of the scene.
 */
#include <cmath>
#include <regex>

#include "bake/core/Job.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/Dressing.h"
#include "bake/tracks/TrackBaker.h"
#include "engine/base/Json.h"
#include "engine/math/Math.h"
#include "support/TestSupport.h"

namespace bake {
namespace {

// A rounded rectangle, about 760 units round, that starts heading along +z from the origin.
constexpr const char* loop = R"({
    "points": [[0, 0], [0, 120, 2], [40, 170, 4, 22], [160, 170, 4], [200, 120], [200, 0, 0, 20, 5], [160, -50], [40, -50]],
    "jumps": [{"at": 0.5, "height": 2}],
    "landmarks": [{"at": 0.25, "side": 1, "offset": 30, "model": {"name": "Tower", "shapes": [{"box": [2, 10, 2]}]}}],
    "props": {"models": [{"name": "Rock", "shapes": [{"sphere": 1}]}], "spacing": 30},
    "destructibles": [{"key": "Barrel", "at": [0.1], "count": 2, "model": {"shapes": [{"cylinder": [0.4, 1]}]}}],
    "pickups": [{"type": "Nitro", "at": 0.3}, {"type": "Nitro", "at": 0.6}, {"type": "HiddenPackage", "at": 0.7, "offset": 30}],
    "terrain": {"margin": 200},
    "tvCameras": 3
})";

class BakedLoop : public testing::Test {
protected:
    // Returns a copy of the scene's root object, since the parsed document is gone when the
    // statement ends. An exception from reading or baking passes straight through, which the
    // bad-recipe test relies on.
    static Json Bake(const std::string& aRecipe) {
        folders.Write("tracks/Loop.json", aRecipe);
        Job job({folders.Path(), folders.Path() / "out"});
        TrackBaker(job, "Loop", ReadRecipe<TrackRecipe>(job, "tracks/Loop.json")).Bake();
        return ParseJson(job.ReadBaked("Scenes/Loop.scene"))["objects"][0];
    }

    // Looks at direct children only and returns the first of that name, or null. The pointer leads
    // into anObject, which must outlive it.
    static const Json* Child(const Json& anObject, const std::string& aName) {
        for (const Json& child : anObject["children"]) {
            if (child["name"] == aName) return &child;
        }
        return nullptr;
    }

    static Vector3 VectorOf(const Json& anObject, const char* aKey) {
        // A missing key reads as zeros, even for a scale, so a waypoint without one fails the
        // width check.
        const Json value = anObject.value(aKey, Json::array({0, 0, 0}));
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    }

    // Static because Bake is, and shared by the tests of this fixture, which all write the same
    // tracks/Loop.json.
    static inline ScratchFolder folders;
    // gtest builds a new fixture for each test, so each one begins with a fresh bake of the loop
    // above.
    Json root = Bake(loop);
};

TEST_F(BakedLoop, NamesItsRootAfterTheTrack) {
    EXPECT_EQ(root["name"], "Loop_Prefab");
    EXPECT_NE(Child(root, "Environment"), nullptr);
}

TEST_F(BakedLoop, LaysWaypointsEvenlyRoundTheWholeLap) {
    const Json& waypoints = (*Child(root, "Waypoints"))["children"];
    ASSERT_GT(waypoints.size(), 60u);
    for (size_t i = 0; i < waypoints.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(waypoints[i]["name"], fmt::format("Waypoint{:03}", i + 1));
        // The modulo pairs the last waypoint with the first, so the gap that closes the lap is
        // held to the same range.
        const float gap = Distance(VectorOf(waypoints[i], "position"),
                                   VectorOf(waypoints[(i + 1) % waypoints.size()], "position"));
        EXPECT_GT(gap, 9.0f);
        EXPECT_LT(gap, 11.0f);
        EXPECT_GE(VectorOf(waypoints[i], "scale").x, 20.0f);  // the road's width, 20 to 22 here
    }
    EXPECT_TRUE(Near(VectorOf(waypoints[0], "position"), {0, 1, 0}, 0.01f));
}

TEST(Centreline, KeepsABankedRoadAboveTheGround) {
    // A square driven clockwise, leaning right into its bends, and its mirror image leaning left.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        // Mirroring x turns the bends the other way, and the lean changes sign with it, so the
        // road leans into its bends both times.
        TrackRecipe recipe;
        for (const auto& [x, z] : {std::pair{0, 0}, {0, 100}, {100, 100}, {100, 0}})
            recipe.points.push_back({side * x, static_cast<float>(z), 0, 20, side * 10});
        const Centreline line(recipe);
        for (float distance = 0.0f; distance < line.Length(); distance += 7.0f) {
            const RoadFrame frame = line.At(distance);
            // Leaning about its middle at height 0 would sink one edge below the ground, so both
            // edges are measured and the lower one counts.
            EXPECT_GE(std::min(frame.At(-frame.width * 0.5f).y, frame.At(frame.width * 0.5f).y), -1e-3f)
                << distance;
        }
    }
}

TEST(Centreline, RefusesPointsBankedAgainstTheirBends) {
    // A clockwise loop: every bend turns right, and point 1 is on the middle of a straight.
    const auto loop = [](float aBend, float aStraight, float aLastBend) {
        // aStraight banks point 1, aBend point 3 and aLastBend point 8, counted from 0 as in the
        // error text. A positive bank leans right, into these bends.
        TrackRecipe recipe;
        recipe.points = {{0, 0},
                         {0, 60, 0, 20, aStraight},
                         {0, 120},
                         {40, 170, 0, 20, aBend},
                         {160, 170},
                         {200, 120},
                         {200, 0},
                         {160, -50},
                         {40, -50, 0, 20, aLastBend}};
        return recipe;
    };
    // One error can name several points: banks of -6 and -3 list points 3 and 8, while 2 and -3
    // list only 8.
    const struct {
        float bend, straight, lastBend;
        const char* message;  // a pattern of the error, empty for a road that bakes
    } cases[] = {
        {6, 0, 0, ""},
        {-1, 0, 0, ""},  // within the tolerance
        {0, -6, 0, ""},  // a straight may lean either way
        {-6, 0, 0, R"(^points 3 \(-6 in a right bend of radius \d+\) are banked)"},
        {-6, 0, -3, R"(^points 3 \(-6 in a right bend of radius \d+\), 8 \(-3 in a right bend)"},
        {2, 0, -3, R"(^points 8 \(-3 in a right bend)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            Centreline{loop(c.bend, c.straight, c.lastBend)};
            EXPECT_STREQ(c.message, "");
        } catch (const std::exception& error) {
            // An empty pattern would match any error text, so an unexpected error has to be caught
            // here.
            EXPECT_NE(*c.message, '\0') << error.what();
            EXPECT_TRUE(std::regex_search(error.what(), std::regex(c.message))) << error.what();
        }
    }
}

TEST_F(BakedLoop, StandsStartPlacesOnTheirTailAxisAlongTheRoadBehindTheLine) {
    const Json& places = (*Child(root, "StartPositions"))["children"];
    const Json& waypoints = (*Child(root, "Waypoints"))["children"];
    const auto forwardOf = [&](const Json& aWaypoint) {
        return Quaternion::Euler(VectorOf(aWaypoint, "rotation")) * Vector3::forward;
    };
    ASSERT_EQ(places.size(), 16u);
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        const bool race = i < 8;
        EXPECT_EQ(places[i]["name"], fmt::format("StartPos{}{:03}", race ? "Race" : "Team", i % 8 + 1));
        const Vector3 position = VectorOf(places[i], "position");
        // The road's heading changes round the lap, so each place is compared with the waypoint
        // nearest to it.
        const Json& nearest = *std::ranges::min_element(waypoints, {}, [&](const Json& aWaypoint) {
            return Distance(VectorOf(aWaypoint, "position"), position);
        });
        const Quaternion rotation = Quaternion::Euler(VectorOf(places[i], "rotation"));
        EXPECT_GT(Dot(rotation * Vector3::up, forwardOf(nearest)), 0.98f)
            << "a car's heading is the place's +y";
        EXPECT_GT((rotation * Vector3::forward).y, 0.99f) << "and its up the place's +z";
        if (race) {
            // The offset from the first waypoint, measured along its heading, must be below -1:
            // more than one unit behind the line.
            EXPECT_LT(Dot(position - VectorOf(waypoints[0], "position"), forwardOf(waypoints[0])), -1.0f);
        }
    }
}

TEST_F(BakedLoop, GivesTheGroundAndWallsCollidersOnLayerZeroWithoutBodies) {
    int colliders = 0;
    const std::function<void(const Json&)> visit = [&](const Json& anObject) {
        for (const Json& component : anObject.value("components", Json::array())) {
            EXPECT_NE(component["class"], "RigidBody") << anObject["name"];
            if (component["class"] != "MeshCollider") continue;
            ++colliders;
            // A collider without a layer reads as -1 and fails.
            EXPECT_EQ(anObject.value("layer", -1), 0) << anObject["name"];
        }
        for (const Json& child : anObject.value("children", Json::array())) visit(child);
    };
    visit(root);
    int walls = 0;
    for (const Json& child : root["children"])
        walls += child["name"].get<std::string>().find("InvisibleWall") != std::string::npos;
    EXPECT_GE(walls, 4);
    // Each wall is matched by one ground, so 4 walls mean 8 colliders; one on a prop or landmark
    // would upset the sum.
    EXPECT_EQ(colliders, walls * 2);  // and one ground for each chunk of road
}

TEST_F(BakedLoop, NamesMarkersAndDestructiblesAsTheGameReadsThem) {
    std::vector<std::string> pickups, breakables, cameras;
    for (const Json& child : root["children"]) {
        const std::string name = child["name"];
        if (name.find("Pickup") != std::string::npos) pickups.push_back(name);
        // regex_match takes in the whole name, so a longer name that merely begins this way is not
        // counted.
        if (std::regex_match(name, std::regex("Barrel\\d{3}"))) {
            breakables.push_back(name);
            ASSERT_EQ(child["components"].size(), 1u);
            EXPECT_EQ(child["components"][0]["class"], "MeshRenderer");
        }
        if (name.starts_with("CameraTV")) cameras.push_back(name);
    }
    // Numbers run separately for each type, in recipe order, so the hidden package starts again at
    // 1.
    EXPECT_EQ(pickups, (std::vector<std::string>{"PickupNitro1", "PickupNitro2", "PickupHiddenPackage1"}));
    EXPECT_EQ(breakables, (std::vector<std::string>{"Barrel001", "Barrel002"}));
    const int waypoints = static_cast<int>((*Child(root, "Waypoints"))["children"].size());
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_TRUE(cameras.front().starts_with("CameraTV01_0_"));
    // The names carry waypoint indices: the first camera's starts at 0 and the last one's ends at
    // the final index, 75 on a lap of 76.
    EXPECT_TRUE(cameras.back().ends_with(fmt::format("_{}", waypoints - 1)));
}

TEST_F(BakedLoop, SetsDownPlacedModelsAndMarkersWithGroundWhereAsked) {
    std::string recipe = loop;
    // Dropping the closing brace lets more keys be added to the loop's JSON; the text added below
    // brings the brace back.
    recipe.pop_back();
    recipe += R"(, "placed": [
        {"position": [100, 0, 60], "collider": true, "model": {"name": "Yard", "shapes": [{"box": [60, 1, 60]}]}},
        {"position": [100, 0, 60], "rotation": [0, 90, 0], "model": {"name": "Shed", "shapes": [{"box": [4, 4, 4]}]}}],
        "markers": [{"name": "Spot_Dummy", "position": [100, 0, 60], "rotation": [-90, 180, 0],
                     "components": [{"class": "Marker"}]}]})";
    const Json root = Bake(recipe);
    const Json* scenery = Child(root, "Scenery");
    ASSERT_TRUE(scenery);
    ASSERT_TRUE(Child(*scenery, "Yard") && Child(*scenery, "Shed"));
    const Json* ground = Child(*scenery, "YardGround");
    ASSERT_TRUE(ground);
    EXPECT_EQ((*ground)["layer"], 0);
    EXPECT_EQ((*ground)["components"][0]["class"], "MeshCollider");
    // Only a model with "collider" set gets a ground object beside it.
    EXPECT_FALSE(Child(*scenery, "ShedGround"));
    const Json* spot = Child(root, "Spot_Dummy");
    ASSERT_TRUE(spot);
    EXPECT_EQ((*spot)["components"][0]["class"], "Marker");
}

TEST_F(BakedLoop, ReportsABadRecipeWithItsKey) {
    constexpr const char* square = R"("points": [[0, 0], [0, 100], [100, 100], [100, 0]])";
    // Each case spoils one thing in the recipe, and the error must mention the given key. Lists
    // are counted from 0, so the second marker named A is reported as markers[1]. The texts lack
    // their outer braces, which are added in the call to Bake.
    const struct {
        std::string recipe, key;
    } cases[] = {
        {R"("points": [[0, 0], [0, 100], [100, 100]])", "points"},
        {R"("points": [[0, 0], [0, 100, -1], [100, 100], [100, 0]])", "points[1]"},
        {R"("points": [[0, 0], [0, 100, 0, 5], [100, 100], [100, 0]])", "wide"},
        {fmt::format(R"({}, "waypointSpacing": 0)", square), "waypointSpacing"},
        {fmt::format(R"({}, "terrain": {{"cell": -4}})", square), "terrain.cell"},
        {fmt::format(R"({}, "theme": {{"kerb": []}})", square), "theme.kerb"},
        {fmt::format(R"({}, "pickups": [{{"at": 0.5}}])", square), "type"},
        {fmt::format(R"({}, "openings": [{{"at": 0.001, "length": 30}}])", square), "openings"},
        {fmt::format(R"({}, "markers": [{{"name": "A"}}, {{"name": "A"}}])", square), "markers[1]"},
        {fmt::format(R"({}, "markers": [{{"position": [1, 0, 0]}}])", square), "markers[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        EXPECT_NE(ErrorOf([&] { Bake("{" + c.recipe + "}"); }).find(c.key), std::string::npos);
    }
}

TEST_F(BakedLoop, StandsARowSquareToTheRoadWithItsFrontTowardsIt) {
    // A marker 2 in front of each model's origin: facing the road, it stands 2 nearer to the middle.
    std::string recipeText = loop;
    recipeText.replace(
        recipeText.find("\"props\""), 0,
        R"("rows": [{"models": [{"name": "Front", "shapes": [{"box": [0.4, 1, 0.4], "at": [0, 0.5, 2]}]}],
                                    "spacing": 20, "offset": [5, 5], "scale": [1, 1], "facing": true, "side": 1}],)");
    folders.Write("tracks/Row.json", recipeText);
    Job job({folders.Path(), folders.Path() / "out"});
    TrackRecipe recipe = ReadRecipe<TrackRecipe>(job, "tracks/Row.json");
    // Props() would hand back the scattered props as well, so they are emptied to leave only the
    // row to measure.
    recipe.props.models.clear();
    const Centreline line(recipe);
    const Roadway roadway(line, recipe.theme, {"Road", "Ground"}, recipe.barrierHeight);
    const Terrain terrain(line, recipe, roadway.Profile(), "Ground");
    const std::vector<Placed> row = Dressing(line, recipe, roadway, terrain).Props();
    ASSERT_GT(row.size(), 20u);
    for (const Placed& piece : row) {
        const RoadFrame frame = line.At(piece.distance);
        const Vector3 marker = piece.geometry.GetBounds().center - frame.position;
        const float origin =
            roadway.Profile().Barrier(frame.width * 0.5f) + roadway.Profile().barrierFoot + 5.0f;
        // A model facing away would put the marker at origin + 2 and one facing along the road at
        // origin, so a tolerance of 0.3 tells the cases apart.
        EXPECT_NEAR(Dot(marker.WithY(0.0f), frame.right), origin - 2.0f, 0.3f) << piece.distance;
    }
}

TEST(Centreline, MeasuresACircleAndCutsItEvenly) {
    TrackRecipe recipe;
    constexpr float radius = 100.0f;
    for (int i = 0; i < 24; ++i) {
        // Sine for x and cosine for z start at +z and go clockwise, which makes each bend a right
        // turn.
        const float angle = ToRadians(i * 15.0f);
        recipe.points.push_back({radius * std::sin(angle), radius * std::cos(angle)});
    }
    const Centreline line(recipe);
    EXPECT_NEAR(line.Length(), 2.0f * 3.14159265f * radius, 2.0f);
    // A right-hand circle turns by 360 degrees over its length, everywhere alike.
    EXPECT_NEAR(line.At(123.0f).turn, 360.0f / line.Length(), 0.02f);
    // A circle turns through 360 degrees, so steps of 6 make 60 pieces of about 10.5 each, well
    // under the length limit of 100.
    const std::vector<float> stations = line.Stations(100.0f, 6.0f);
    // The last one may be longer, where the lap closes.
    for (size_t i = 1; i + 1 < stations.size(); ++i)
        EXPECT_NEAR(stations[i] - stations[i - 1], line.Length() / 60.0f, 1.5f);
}

}  // namespace
}  // namespace bake

#include "bake/tracks/Terrain.h"

#include "bake/tracks/Centreline.h"
#include "bake/tracks/Roadway.h"
#include "support/TestSupport.h"

namespace bake {
namespace {

// A square loop 400 on a side, its road raised to the given height on flat land.
TrackRecipe RaisedLoop(float aHeight) {
    TrackRecipe recipe;
    recipe.points = {{0, 0, aHeight}, {0, 400, aHeight}, {400, 400, aHeight}, {400, 0, aHeight}};
    recipe.terrain.relief = 0.0f;
    recipe.terrain.margin = 400.0f;
    return recipe;
}

struct Land {
    explicit Land(const TrackRecipe& aRecipe)
        : line(aRecipe),
          roadway(line, aRecipe.theme, {"Road", "Ground"}, aRecipe.barrierHeight),
          terrain(line, aRecipe, roadway.Profile(), "Ground") {}
    Centreline line;
    Roadway roadway;
    Terrain terrain;
};

TEST(Terrain, KeepsTheLandNearARaisedRoadUnlessItIsToldToFallAway) {
    // The terrain reads its recipe as it goes, so each keeps its own.
    const TrackRecipe levelRecipe = RaisedLoop(30.0f);
    TrackRecipe ridgeRecipe = RaisedLoop(30.0f);
    ridgeRecipe.terrain.fall = 40.0f;
    ridgeRecipe.terrain.fallWidth = 100.0f;
    const Land level(levelRecipe), ridge(ridgeRecipe);

    // Beside the road the two agree; far out, only the ridge looks down into the valley.
    const float beside = level.terrain.HeightAt(-14.0f, 200.0f);
    EXPECT_NEAR(ridge.terrain.HeightAt(-14.0f, 200.0f), beside, 1e-3f);
    EXPECT_GT(level.terrain.HeightAt(-380.0f, 200.0f), 20.0f);
    EXPECT_LT(ridge.terrain.HeightAt(-380.0f, 200.0f), 0.0f);
    // A negative fall raises the land into the sides of a valley.
    TrackRecipe valleyRecipe = ridgeRecipe;
    valleyRecipe.terrain.fall = -40.0f;
    const Land valley(valleyRecipe);
    EXPECT_GT(valley.terrain.HeightAt(-380.0f, 200.0f), level.terrain.HeightAt(-380.0f, 200.0f) + 35.0f);
    // The fall is a slope, not a cliff: going out, the land only sinks, and never by much at a time.
    float previous = ridge.terrain.HeightAt(-30.0f, 200.0f);
    for (float x = -40.0f; x >= -380.0f; x -= 10.0f) {
        const float height = ridge.terrain.HeightAt(x, 200.0f);
        EXPECT_LE(height, previous + 1e-3f) << x;
        EXPECT_GT(height, previous - 8.0f) << x;
        previous = height;
    }
}

TEST(Terrain, CapsTheSkylinePeaksInTheFirstLandColour) {
    TrackRecipe recipe = RaisedLoop(0.0f);
    recipe.terrain.skylinePeaks = true;
    recipe.terrain.skylineCount = 6;
    recipe.theme.sand = {Color{1.0f, 1.0f, 1.0f}, Color{0.5f, 0.5f, 0.5f}};
    recipe.theme.rock = Color{0.3f, 0.3f, 0.35f};
    const Land land(recipe);

    float top = -infinity, bottom = infinity;
    Color topColor, bottomColor;
    Geometry skyline = land.terrain.Skyline();
    ASSERT_FALSE(skyline.IsEmpty());
    skyline.ForEachVertex([&](Vertex& aVertex) {
        if (aVertex.position.y > top) top = aVertex.position.y, topColor = aVertex.color;
        if (aVertex.position.y < bottom) bottom = aVertex.position.y, bottomColor = aVertex.color;
    });
    EXPECT_GT(top - bottom, recipe.terrain.skylineHeight.x * 0.8f);
    EXPECT_EQ(topColor, recipe.theme.sand[0]);
    EXPECT_LT(bottomColor.r, 0.6f) << "the foot is rock, not snow";
}

}  // namespace
}  // namespace bake

#include "bake/core/Job.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/Centreline.h"
#include "bake/tracks/Dressing.h"
#include "bake/tracks/Roadway.h"
#include "bake/tracks/Terrain.h"
#include "bake/tracks/Water.h"
#include "support/TestSupport.h"

namespace bake {
namespace {

// A rounded rectangle heading along +z from the origin, with a bay to the left of its first straight,
// rocks strewn out to 60 past the barriers and a row of houses that needs dry land behind it.
constexpr const char* bay = R"({
    "points": [[0, 0], [0, 120, 2], [40, 170, 4], [160, 170, 4], [200, 120], [200, 0], [160, -50], [40, -50]],
    "terrain": {"margin": 200},
    "water": {"basins": [{"at": [-140, 60], "radius": 100, "fade": 20}]},
    "props": {"models": [{"name": "Rock", "shapes": [{"sphere": 1}]}], "spacing": 6, "offset": [1, 60]},
    "rows": [{"models": [{"name": "House", "shapes": [{"box": [4, 4, 4]}]}], "spacing": 6, "offset": [6, 8],
              "facing": true, "inland": 30}]
})";

class Bay : public testing::Test {
protected:
    static TrackRecipe Recipe() {
        folders.Write("tracks/Bay.json", bay);
        Job job({folders.Path(), folders.Path() / "out"});
        return ReadRecipe<TrackRecipe>(job, "tracks/Bay.json");
    }

    static inline ScratchFolder folders;
    TrackRecipe recipe = Recipe();
    Centreline line{recipe};
    Roadway roadway{line, recipe.theme, {"Road", "Ground"}, recipe.barrierHeight};
    Terrain terrain{line, recipe, roadway.Profile(), "Ground"};
};

TEST_F(Bay, SinksTheBasinAndKeepsTheRoadsideAndTheRestDry) {
    const WaterRecipe& water = recipe.water;
    EXPECT_LT(terrain.HeightAt(-110.0f, 60.0f), water.level - water.depth * 0.9f);
    // The embankment's foot and a quay's width past it stay above the water, on the bay's side too.
    const float foot = roadway.Profile().Reach(10.0f);
    EXPECT_GT(terrain.HeightAt(-foot - water.shore * 0.5f, 60.0f), water.level);
    // Away from the basin the dunes leave no puddles, however low they run.
    for (float x = 60.0f; x <= 400.0f; x += 17.0f) {
        for (float z = -250.0f; z <= 350.0f; z += 23.0f)
            EXPECT_GT(terrain.HeightAt(x, z), water.level) << x << z;
    }
}

TEST_F(Bay, StandsNothingInTheWaterAndKeepsHousesOffTheShore) {
    const std::vector<Placed> props = Dressing(line, recipe, roadway, terrain).Props();
    int rocksByTheBay = 0, housesByTheBay = 0, houses = 0;
    for (const Placed& piece : props) {
        const Bounds bounds = piece.geometry.GetBounds();
        const Vector3 at = bounds.center;
        EXPECT_GT(terrain.HeightAt(at.x, at.z), recipe.water.level) << at.x << " " << at.z;
        const bool house = bounds.Size().y > 3.5f;
        houses += house;
        if (at.x < -5.0f && at.z > 30.0f && at.z < 90.0f) (house ? housesByTheBay : rocksByTheBay)++;
    }
    EXPECT_GT(houses, 50);
    EXPECT_EQ(housesByTheBay, 0);
    EXPECT_GT(rocksByTheBay, 3);  // at the water's edge, on the embankment
}

TEST_F(Bay, LaysTheSurfaceOverTheBasinOnly) {
    const WaterSurface surface(line, recipe, roadway.Profile(), terrain, "Water");
    const Geometry sheet = surface.Sheet();
    ASSERT_FALSE(sheet.IsEmpty());
    bool coversTheBay = false;
    for (const Triangle& triangle : sheet.Triangles()) {
        for (const Vertex& vertex : triangle) EXPECT_FLOAT_EQ(vertex.position.y, recipe.water.level);
        const Vector3 middle = Centroid(triangle);
        const float extent = std::max(std::abs(triangle[0].position.x - triangle[1].position.x),
                                      std::abs(triangle[0].position.z - triangle[2].position.z));
        if (extent < 100.0f) {
            // Over the tiles, each cell dips somewhere below the surface; none is over the road's far side.
            EXPECT_LT(middle.x, 100.0f);
        }
        coversTheBay = coversTheBay || (Distance(middle.WithY(0), {-140.0f, 0.0f, 60.0f}) < 60.0f);
    }
    EXPECT_TRUE(coversTheBay);
}

}  // namespace
}  // namespace bake

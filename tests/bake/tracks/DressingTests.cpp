/*
 * Counts the props that end up around a landmark, with and without a clearing, on a small loop
 * built from a recipe text. PropsNearTheBlock runs the recipe through the centreline, roadway and
 * terrain, each needing the ones before it, and then the dressing.
 */
#include "bake/tracks/Dressing.h"

#include "bake/core/Job.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/TrackRecipe.h"
#include "support/TestSupport.h"

namespace bake {
namespace {

// A square loop thick with small props, and a big block beside its first straight.
std::string Recipe(float aClearing) {
    // fmt turns doubled braces into single ones; the lone pair after "clearing" takes the
    // argument.
    return fmt::format(R"({{
        "points": [[0, 0], [0, 400], [400, 400], [400, 0]],
        "landmarks": [{{"at": 0.1, "side": -1, "offset": 40, "clearing": {}, "model": {{"name": "Block",
                        "shapes": [{{"box": [20, 10, 20], "at": [0, 5, 0]}}]}}}}],
        "props": {{"models": [{{"name": "Peg", "shapes": [{{"box": [0.2, 1, 0.2], "at": [0, 0.5, 0]}}]}}],
                   "spacing": 1.5, "offset": [18, 40], "scale": [1, 1]}},
        "terrain": {{"margin": 100}}
    }})",
                       aClearing);
}

// How many props stand within a distance of the block's footprint.
int PropsNearTheBlock(float aClearing, float aDistance) {
    ScratchFolder folders;
    folders.Write("tracks/Loop.json", Recipe(aClearing));
    Job job({folders.Path(), folders.Path() / "out"});
    const TrackRecipe recipe = ReadRecipe<TrackRecipe>(job, "tracks/Loop.json");
    const Centreline line(recipe);
    const Roadway roadway(line, recipe.theme, {"Road", "Ground"}, recipe.barrierHeight);
    const Terrain terrain(line, recipe, roadway.Profile(), "Ground");
    const Dressing dressing(line, recipe, roadway, terrain);
    Bounds block = dressing.Landmarks().front().Flattened().GetBounds();
    block.extents += Vector3::one * aDistance;
    int near = 0;
    for (const Placed& prop : dressing.Props()) {
        // A prop counts by the middle of its bounds, seen from above; height plays no part.
        const Vector3 at = prop.geometry.GetBounds().center;
        near += at.x > block.Min().x && at.x < block.Max().x && at.z > block.Min().z && at.z < block.Max().z;
    }
    return near;
}

TEST(Dressing, KeepsPropsOutOfALandmarksClearing) {
    EXPECT_GT(PropsNearTheBlock(0.0f, 0.0f), 8) << "without a clearing the props grow through it";
    // The first check shows that props do grow there, without which a count of 0 would prove
    // nothing; this one stops half a unit inside the clearing of 6.
    EXPECT_EQ(PropsNearTheBlock(6.0f, 5.5f), 0);
}

}  // namespace
}  // namespace bake

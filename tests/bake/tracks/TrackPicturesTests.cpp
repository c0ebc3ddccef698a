#include "bake/core/Job.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/TrackBaker.h"
#include "bake/tracks/TrackPictures.h"
#include "engine/base/Json.h"
#include "engine/render/Image.h"
#include "support/TestSupport.h"

namespace bake {
namespace {

// An L whose long arm runs up the left from the start: 300 by 300, with the top right quarter empty. On a
// plate of 160 by 96 it is drawn 70 high, so the left arm's road passes canvas point (45, 36) and its mirror
// image, where nothing is, would be (115, 36).
constexpr const char* lShape = R"({
    "points": [[0, 0], [0, 150], [0, 300], [100, 300], [100, 100], [200, 100], [300, 100], [300, 0], [150, 0]],
    "terrain": {"margin": 100}
})";

TEST(TrackPictures, DrawEachModesPlateFromTheTracksOwnCentreline) {
    ScratchFolder folders;
    folders.Write("tracks/Ell.json", lShape);
    Job job({folders.Path(), folders.Path() / "out"});
    TrackBaker(job, "Ell", ReadRecipe<TrackRecipe>(job, "tracks/Ell.json")).Bake();
    BakeTrackPictures(job);

    const Json sheet = ParseJson(job.ReadBaked("Textures/2D/TrackImages_Texture.sheet"));
    const Image image = Image::FromPng(job.ReadBaked("Textures/2D/TrackImages_Texture.png"));
    for (const char* mode : {"Race", "Battle", "Boss", "Menu"}) {
        ASSERT_TRUE(sheet["sprites"].contains(fmt::format("ResourceEll{}Image", mode))) << mode;
    }
    const Json& race = sheet["sprites"]["ResourceEllRaceImage"];
    ASSERT_EQ(race["width"], 320);
    ASSERT_EQ(race["height"], 192);
    const float density = sheet["density"].get<float>();
    const auto pixel = [&](float anX, float aY) {
        return image.At(race["x"].get<int>() + static_cast<int>(anX * density),
                        race["y"].get<int>() + static_cast<int>(aY * density));
    };
    const Color32 road = pixel(45, 36), mirror = pixel(115, 36), inside = pixel(80, 48);
    EXPECT_GT(road.r, 200);  // the light road
    EXPECT_GT(road.g, 200);
    EXPECT_EQ(mirror.r, 0x2b);  // the race plate's blue, seen where a mirrored map would put the road
    EXPECT_EQ(mirror.b, 0x8a);
    EXPECT_EQ(inside.b, 0x8a);
}

}  // namespace
}  // namespace bake

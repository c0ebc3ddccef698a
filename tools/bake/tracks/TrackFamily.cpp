#include "bake/tracks/TrackFamily.h"

#include "bake/core/Files.h"
#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/FinaleRecipe.h"
#include "bake/tracks/TrackBaker.h"
#include "bake/tracks/TrackPictures.h"

namespace bake {

void PlanTracks(Plan& aPlan) {
    aPlan.AddPerFile("tracks", ".json", [](Job& aJob, const std::string& aFile) {
        const Json json = Templates::Expand(aJob, aFile);
        // A scripted track is laid by hand rather than swept along a lap.
        if (json.contains("finale")) {
            const auto recipe = Within(aFile, [&] { return FromJsonValue<FinaleRecipe>(json.at("finale")); });
            Within(aFile, [&] { BakeFinale(aJob, Files::Stem(aFile), recipe); });
            // Its street runs straight along z, the way being towards -z.
            WriteOpenRoadOutline(aJob, Files::Stem(aFile), {0.0f, 400.0f}, {0.0f, -400.0f});
            return;
        }
        const auto recipe = Within(aFile, [&] { return FromJsonValue<TrackRecipe>(json); });
        Within(aFile, [&] { TrackBaker(aJob, Files::Stem(aFile), recipe).Bake(); });
    });
    aPlan.Add("tracks/pictures", BakeTrackPictures, Stage::Gather);
}

}  // namespace bake

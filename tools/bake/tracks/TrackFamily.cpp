#include "bake/tracks/TrackFamily.h"

#include "bake/core/Files.h"
#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"
#include "bake/tracks/TrackBaker.h"
#include "bake/tracks/TrackPictures.h"

namespace bake {

void PlanTracks(Plan& aPlan) {
    aPlan.AddPerFile("tracks", ".json", [](Job& aJob, const std::string& aFile) {
        const auto recipe = ReadRecipe<TrackRecipe>(aJob, aFile);
        Within(aFile, [&] { TrackBaker(aJob, Files::Stem(aFile), recipe).Bake(); });
    });
    aPlan.Add("tracks/pictures", BakeTrackPictures, Stage::Gather);
}

}  // namespace bake

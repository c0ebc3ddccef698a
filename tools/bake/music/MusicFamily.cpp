/*
 * Turns one score recipe into one Ogg file: the recipe is read, arranged into timed notes,
 * rendered to samples and encoded, while PlanMusic registers this chain for the .json files.
 */
#include "bake/music/MusicFamily.h"

#include "bake/core/Files.h"
#include "bake/core/Plan.h"
#include "bake/music/MusicRenderer.h"
#include "bake/recipe/Recipe.h"
#include "bake/sounds/AudioEncoder.h"

namespace bake {
namespace {

void BakeMusic(Job& aJob, const std::string& aFile) {
    const Score score = ReadRecipe<Score>(aJob, aFile);
    const std::string name = Files::Stem(aFile);
    // ReadRecipe already puts the file name in front of its own errors, so only the later steps
    // are wrapped.
    Within(aFile, [&] {
        const std::vector<float> music = RenderMusic(Arrange(score, musicSampleRate), score.peak);
        aJob.Write("Audio/Music/" + name + "_MSC.ogg", EncodeOgg(music, 2, musicSampleRate, score.quality));
    });
}

}  // namespace

void PlanMusic(Plan& aPlan) {
    aPlan.AddPerFile("music", ".json", BakeMusic);
}

}  // namespace bake

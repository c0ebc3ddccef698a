#include "bake/sounds/SoundFamily.h"

#include <map>

#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"
#include "bake/sounds/AudioEncoder.h"
#include "bake/sounds/SoundRecipe.h"

namespace bake {
namespace {

void BakeSounds(Job& aJob, const std::string& aFile) {
    for (const auto& [name, recipe] : ReadRecipe<std::map<std::string, SoundRecipe>>(aJob, aFile)) {
        const std::string place = aFile + ": " + name;
        aJob.Write("Audio/SFX/" + name + "_SFX.wav",
                   Within(place, [&] { return EncodeWav(RenderSound(recipe), 1, soundSampleRate); }));
    }
}

}  // namespace

void PlanSounds(Plan& aPlan) {
    aPlan.AddPerFile("sounds", ".json", BakeSounds);
    aPlan.AddPerFile("effects", "Sounds.json", BakeSounds);
}

}  // namespace bake

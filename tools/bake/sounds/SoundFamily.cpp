#include "bake/sounds/SoundFamily.h"

#include <map>

#include "bake/core/Plan.h"
#include "bake/recipe/Recipe.h"
#include "bake/sounds/AudioEncoder.h"
#include "bake/sounds/SoundRecipe.h"

namespace bake {
namespace {

// A long sound, such as an ambient bed, is kept compressed: a second of it takes 88 KB as a wave. Short ones
// stay waves, which start at once and lose nothing at their sharp edges.
constexpr size_t longestWave = soundSampleRate * 3;
constexpr double longSoundQuality = 0.5;

void BakeSounds(Job& aJob, const std::string& aFile) {
    for (const auto& [name, recipe] : ReadRecipe<std::map<std::string, SoundRecipe>>(aJob, aFile)) {
        const std::string place = aFile + ": " + name;
        Within(place, [&] {
            const std::vector<float> samples = RenderSound(recipe);
            if (samples.size() > longestWave) {
                aJob.Write("Audio/SFX/" + name + "_SFX.ogg",
                           EncodeOgg(samples, 1, soundSampleRate, longSoundQuality));
            } else {
                aJob.Write("Audio/SFX/" + name + "_SFX.wav", EncodeWav(samples, 1, soundSampleRate));
            }
        });
    }
}

}  // namespace

void PlanSounds(Plan& aPlan) {
    aPlan.AddPerFile("sounds", ".json", BakeSounds);
    aPlan.AddPerFile("effects", "Sounds.json", BakeSounds);
}

}  // namespace bake

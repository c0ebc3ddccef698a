#include <algorithm>
#include <cmath>

#include "bake/core/Files.h"
#include "bake/recipe/Recipe.h"
#include "bake/sounds/AudioEncoder.h"
#include "bake/sounds/SoundRecipe.h"
#include "engine/audio/SoundFile.h"
#include "support/TestSupport.h"

// Listening by measuring: what the recipes make must never clip, loops must run on through their seam,
// lengths must be what the recipe says and two bakes must give the same bytes.

namespace bake {
namespace {

SoundRecipe Recipe(const std::string& aJson) {
    return FromJson<SoundRecipe>(aJson);
}

float Loudest(const std::vector<float>& aSamples) {
    float loudest = 0.0f;
    for (float x : aSamples) loudest = std::max(loudest, std::abs(x));
    return loudest;
}

// The largest step between neighbours inside the sound, and the step from its end back to its start.
std::pair<float, float> Steps(const std::vector<float>& aSamples) {
    float inside = 0.0f;
    for (size_t i = 1; i < aSamples.size(); ++i)
        inside = std::max(inside, std::abs(aSamples[i] - aSamples[i - 1]));
    return {inside, std::abs(aSamples.front() - aSamples.back())};
}

// Every recipe that the game ships, the car sounds' file among them exactly as it was written.
std::map<std::string, SoundRecipe> AuthoredSounds() {
    const std::filesystem::path content = SourceFolder() / "content";
    Job job({content, std::filesystem::temp_directory_path()});
    std::vector<std::string> files = Files::List(content, "sounds", ".json");
    for (const std::string& file : Files::List(content, "effects", "Sounds.json")) files.push_back(file);
    std::map<std::string, SoundRecipe> sounds;
    for (const std::string& file : files)
        sounds.merge(ReadRecipe<std::map<std::string, SoundRecipe>>(job, file));
    return sounds;
}

TEST(SoundRecipes, EveryAuthoredSoundBakesWithinItsPeakAndLength) {
    const auto sounds = AuthoredSounds();
    ASSERT_TRUE(sounds.contains("Vehicles/DefaultStationair"));
    for (const auto& [name, recipe] : sounds) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = RenderSound(recipe);
        EXPECT_NEAR(Loudest(samples), recipe.peak, 1e-4f);
        const double seconds = double(samples.size()) / soundSampleRate;
        if (!recipe.loop) {
            EXPECT_NEAR(seconds, recipe.seconds, 1.0 / soundSampleRate);
            EXPECT_LT(std::abs(samples.back()), 1e-3f) << "a one-shot ends in silence";
        } else {
            EXPECT_NEAR(seconds, recipe.seconds, 0.03);  // whole periods of the lowest tone
            const auto [inside, seam] = Steps(samples);
            EXPECT_LE(seam, inside) << "the seam clicks";
        }
    }
}

// A tremolo of 1.5 periods in the loop would jump from full to quiet at the seam without the crossfade,
// and the triangle at 440 Hz, rendered from its top, meets itself in phase; the seam must be as smooth as
// the wave itself. The game starts a loop on its first sample, so that lies in a lull, near silence.
TEST(SoundRecipes, ALoopRunsOnThroughItsSeam) {
    const auto recipe = Recipe(R"({"seconds": 0.5, "loop": true, "crossfade": 0.1, "peak": 0.9,
        "layers": [{"tone": "triangle", "hz": 440, "tremolo": [3, 0.8]}]})");
    const std::vector<float> samples = RenderSound(recipe);
    EXPECT_EQ(samples.size(), 22050u);
    const auto [inside, seam] = Steps(samples);
    EXPECT_LT(inside, 0.05f);  // 4 · 440 / 44100 at full level
    EXPECT_LE(seam, inside);
    // At the tremolo's trough the wave is a fifth of full level and steps 0.008 a sample.
    EXPECT_LT(std::abs(samples.front()), 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.01f);
}

TEST(SoundRecipes, NothingClipsWhateverTheLayersAddUpTo) {
    const auto recipe = Recipe(R"({"seconds": 0.3, "peak": 1.0, "layers": [
        {"noise": "white", "gain": 8}, {"tone": "square", "hz": 60, "gain": 9, "drive": 5}]})");
    const std::vector<float> samples = RenderSound(recipe);
    EXPECT_NEAR(Loudest(samples), 1.0f, 1e-6f);
    const std::string wav = EncodeWav(samples, 1, soundSampleRate);
    EXPECT_THROW(EncodeWav({0.5f, 1.5f}, 1, soundSampleRate), std::exception);
    ScratchFolder folder;
    folder.Write("Clip.wav", wav);
    SoundFile file(folder.Path() / "Clip.wav");
    EXPECT_EQ(file.sampleRate, 44100);
    EXPECT_EQ(file.channels, 1);
    ASSERT_EQ(file.frames, int64_t(samples.size()));
    int loudest = 0;
    for (int16_t x : file.Read(file.frames)) loudest = std::max(loudest, std::abs(int(x)));
    EXPECT_GE(loudest, 32766);
}

TEST(SoundRecipes, TwoBakesGiveTheSameBytesAndSeedsChangeTheNoise) {
    const std::string json = R"({"seconds": 0.4, "seed": 7, "layers": [
        {"noise": "pink", "envelope": [0.01, 0.1, 0.2], "filter": {"type": "bandpass", "hz": 400, "toHz": 4000}},
        {"crackle": true, "rate": 50}, {"tone": "saw", "hz": 200, "toHz": 90, "vibrato": [6, 1]}]})";
    const std::string first = EncodeWav(RenderSound(Recipe(json)), 1, soundSampleRate);
    EXPECT_EQ(first, EncodeWav(RenderSound(Recipe(json)), 1, soundSampleRate));
    std::string reseeded = json;
    reseeded.replace(reseeded.find("\"seed\": 7"), 9, "\"seed\": 8");
    EXPECT_NE(first, EncodeWav(RenderSound(Recipe(reseeded)), 1, soundSampleRate));
}

// Layers that start later and repeat land where the recipe puts them.
TEST(SoundRecipes, RepeatsSoundAtTheirTimes) {
    const auto recipe = Recipe(R"({"seconds": 1.0, "layers": [
        {"tone": "sine", "hz": 1000, "start": 0.2, "repeat": [3, 0.25], "envelope": [0.001, 0.05, 0.01]}]})");
    const std::vector<float> samples = RenderSound(recipe);
    const auto levelAt = [&](double aSecond) {
        const size_t from = size_t(aSecond * soundSampleRate);
        float loudest = 0.0f;
        for (size_t i = from; i < from + 441; ++i) loudest = std::max(loudest, std::abs(samples[i]));
        return loudest;
    };
    for (double at : {0.21, 0.46, 0.71}) EXPECT_GT(levelAt(at), 0.5f) << at;
    for (double at : {0.1, 0.35, 0.6, 0.85}) EXPECT_LT(levelAt(at), 0.01f) << at;
}

TEST(SoundRecipes, ABadRecipeNamesItsLayer) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"layers": [{"gain": 1}, {"tone": "sine", "noise": "white"}]})", "layers[0]"},
        {R"({"layers": [{"tone": "sine"}, {"tone": "organ"}]})", "layers[1]: unknown tone \"organ\""},
        {R"({"layers": [{"noise": "grey"}]})", "unknown noise"},
        {R"({"layers": [{"noise": "white", "filter": {"type": "notch"}}]})", "unknown filter"},
        {R"({"peak": 1.2, "layers": [{"tone": "sine"}]})", "peak"},
        {R"({"seconds": 0.2, "loop": true, "crossfade": 0.15, "layers": [{"tone": "sine"}]})", "crossfade"},
        {R"({"layers": []})", "needs layers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            RenderSound(Recipe(c.json));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace bake

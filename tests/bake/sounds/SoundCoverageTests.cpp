/*
 * Checks that the sound recipes cover the names used elsewhere and stay distinct. AuthoredSounds
 * gathers the recipe names, while Fields, Variants and WeaponKeys pull the wanted names out of the
 * text files that ReadData loads. The first two tests compare such names, from data and from
 * source code, with the recipes. The last two look for clashes among the recipes themselves, by
 * file name and by measuring the rendered weapon clips.
 */
#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "bake/core/Files.h"
#include "bake/recipe/Recipe.h"
#include "bake/sounds/SoundRecipe.h"
#include "support/TestSupport.h"

// Every clip that the shared data and the code ask for by name has a recipe.

namespace bake {
namespace {

std::set<std::string> AuthoredSounds() {
    const std::filesystem::path content = SourceFolder() / "content";
    Job job({content, std::filesystem::temp_directory_path()});
    std::set<std::string> names;
    std::vector<std::string> files = Files::List(content, "sounds", ".json");
    for (const std::string& file : Files::List(content, "effects", "Sounds.json")) files.push_back(file);
    for (const std::string& file : files)
        for (const auto& entry : ReadRecipe<std::map<std::string, SoundRecipe>>(job, file))
            EXPECT_TRUE(names.insert(entry.first).second) << entry.first << " is written twice";
    return names;
}

std::string ReadData(const std::string& aSection) {
    std::ifstream file(SourceFolder() / "content/data/SharedData" / (aSection + ".txt"));
    // A section that cannot be opened yields an empty text rather than an error, so callers would
    // just find no names in it.
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Fields(const std::string& aText, const std::string& aField) {
    std::vector<std::string> values;
    // The capture runs up to the next comma or closing bracket: "#sound: Boom_3, #size: 2" gives
    // "Boom_3". The field name goes into the pattern unescaped, so it must hold plain letters.
    const std::regex field("#" + aField + ": ([^,\\]]+)");
    for (auto it = std::sregex_iterator(aText.begin(), aText.end(), field); it != std::sregex_iterator();
         ++it)
        values.push_back((*it)[1]);
    return values;
}

std::vector<std::string> WeaponKeys() {
    // The iterator and its matches point into this string, so it needs a name that outlives the
    // loop.
    const std::string weapons = ReadData("Weapons");
    // Multiline lets ^ match at the start of each line, so a line that opens with a word, a space
    // and a bracket gives a key.
    const std::regex key("^(\\w+) \\[", std::regex::multiline);
    std::vector<std::string> keys;
    for (auto it = std::sregex_iterator(weapons.begin(), weapons.end(), key); it != std::sregex_iterator();
         ++it)
        keys.push_back((*it)[1]);
    return keys;
}

// "Base_N" stands for Base1 up to Base(N - 1) for explosions and up to BaseN for impacts.
std::vector<std::string> Variants(const std::string& aSound, bool anImpact) {
    const size_t at = aSound.rfind('_');
    if (at == std::string::npos) return {aSound};
    // "Boom_3" gives Boom1 and Boom2 for an explosion and Boom1 to Boom3 for an impact; "Boom_1"
    // gives Boom1 for both, through the max below. Text after the last underscore that does not
    // begin with a number makes stoi throw.
    const int count = std::stoi(aSound.substr(at + 1));
    std::vector<std::string> names;
    for (int n = 1; n <= std::max(1, anImpact ? count : count - 1); ++n)
        names.push_back(aSound.substr(0, at) + std::to_string(n));
    return names;
}

TEST(SoundCoverage, EverySoundThatTheDataNamesIsAuthored) {
    const std::set<std::string> authored = AuthoredSounds();
    std::vector<std::string> wanted;
    for (const std::string& sound : Fields(ReadData("Explosions"), "sound"))
        for (const std::string& name : Variants(sound, false)) wanted.push_back("General/" + name);
    for (const std::string& sound : Fields(ReadData("Impacts"), "sound"))
        for (const std::string& name : Variants(sound, true)) wanted.push_back(name);
    for (const std::string& sound : Fields(ReadData("Status"), "sound"))
        wanted.push_back((sound.find("PickUp") != std::string::npos ? "Pickups/" : "Interface/") + sound);
    for (const std::string& weapon : WeaponKeys()) wanted.push_back("Weapons/" + weapon);
    // Empty or unmatched data would leave nothing to check and the loop below would pass, so a
    // minimum is asked for first.
    EXPECT_GE(wanted.size(), 60u);
    for (const std::string& name : wanted) EXPECT_TRUE(authored.contains(name)) << name;
}

TEST(SoundCoverage, EverySoundThatTheCodeNamesIsAuthored) {
    const std::set<std::string> authored = AuthoredSounds();
    // Only a whole literal with folder and name matches; a bare "Weapons/" that code joins to a
    // key is left out, since at least one letter or digit must follow the slash.
    const std::regex named("\"((Weapons|General|Interface|Pickups|Vehicles)/[A-Za-z0-9]+)\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        if (entry.path().extension() != ".cpp" || entry.path().string().find("/engine/") != std::string::npos)
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string code = text.str();
        for (auto it = std::sregex_iterator(code.begin(), code.end(), named); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1];
            if (name.ends_with("/")) continue;
            EXPECT_TRUE(authored.contains(name)) << name << " in " << entry.path().filename();
        }
    }
}

// Stopping and asking after a 2D sound goes by its file name alone.
TEST(SoundCoverage, NoTwoSoundsShareAFileName) {
    std::map<std::string, std::string> byFile;
    for (const std::string& name : AuthoredSounds()) {
        const std::string file = name.substr(name.rfind('/') + 1);
        const auto [it, added] = byFile.emplace(file, name);
        EXPECT_TRUE(added) << name << " and " << it->second;
    }
}

// A weapon is known by its sound, so no two weapons may share one: each pair differs clearly in length,
// brightness (zero crossings a second) or loudness (RMS).
TEST(SoundCoverage, NoTwoWeaponsSoundAlike) {
    const std::filesystem::path content = SourceFolder() / "content";
    Job job({content, std::filesystem::temp_directory_path()});
    const auto recipes = ReadRecipe<std::map<std::string, SoundRecipe>>(job, "sounds/Weapons.json");
    struct Print {
        std::string key;
        double seconds, crossings, rms;
    };
    std::vector<Print> prints;
    for (const std::string& key : WeaponKeys()) {
        const auto recipe = recipes.find("Weapons/" + key);
        if (recipe == recipes.end()) continue;  // reported by the test above
        const std::vector<float> samples = RenderSound(recipe->second);
        double crossings = 0.0, energy = 0.0;
        for (size_t i = 1; i < samples.size(); ++i) {
            // Each change of sign adds one, with zero counted as positive, so a steady 440 Hz tone
            // gives about 880 crossings a second.
            crossings += (samples[i] < 0.0f) != (samples[i - 1] < 0.0f);
            energy += double(samples[i]) * samples[i];
        }
        const double seconds = double(samples.size()) / soundSampleRate;
        prints.push_back({key, seconds, crossings / seconds, std::sqrt(energy / double(samples.size()))});
    }
    EXPECT_GE(prints.size(), 30u);
    // The gap is measured against the larger value: at a share of 0.05, 1.00 and 1.04 seconds
    // count as alike (0.04 against 0.052), 1.0 and 1.1 as apart.
    const auto apart = [](double a, double b, double aShare) {
        return std::abs(a - b) > aShare * std::max(a, b);
    };
    for (size_t i = 0; i < prints.size(); ++i)
        for (size_t j = i + 1; j < prints.size(); ++j) {
            const Print& a = prints[i];
            const Print& b = prints[j];
            EXPECT_TRUE(apart(a.seconds, b.seconds, 0.05) || apart(a.crossings, b.crossings, 0.1) ||
                        apart(a.rms, b.rms, 0.1))
                << a.key << " and " << b.key << " sound alike";
        }
}

}  // namespace
}  // namespace bake

/*
 * Loads the data files into the static store and derives the experience thresholds from them.
 * Initialize reads and checks into locals, moves the results into the store, makes sure of the
 * "_Data" holder, empties the record caches and only then marks the store ready; later calls
 * return at once.
 */
#include "foundation/Data.h"

#include <limits>

#include "engine/base/Error.h"
#include "engine/scene/Scene.h"
#include "foundation/data/DataFiles.h"
#include "foundation/data/DataScript.h"

namespace {

constexpr int authoredLevels = 20;
constexpr int firstComputedStep = 10000;  // and each later step is this much longer again

// The authored thresholds, then one that grows by a step which itself grows by the same amount.
std::vector<int> LevelThresholds(const Dictionary& aShared) {
    const Dictionary& authored = aShared.At("Levels").d();
    std::vector<int> levels;
    levels.reserve(Data::levelCount);
    for (int level = 1; level <= authoredLevels; ++level) {
        const std::string key = "Level" + std::to_string(level);
        const DicEntry* entry = authored.Find(key);
        if (!entry) Raise("Data/SharedData.txt: the section \"Levels\" has no entry \"{}\"", key);
        if (entry->type != DicEntry::EntryType::INT)
            Raise("Data/SharedData.txt, Levels, {}: Got uninitialized int", key);
        levels.push_back(entry->i());
    }
    long long threshold = levels.back();
    long long step = firstComputedStep;
    // If Level20 were 100000, the next levels would be 110000, 130000 and 160000. The sum runs in
    // long long so that leaving the int range is noticed before the cast.
    while (static_cast<int>(levels.size()) < Data::levelCount) {
        threshold += step;
        step += firstComputedStep;
        if (threshold > std::numeric_limits<int>::max())
            Raise("Data/SharedData.txt, Levels, Level20: {} leaves no room for the 80 levels above it",
                  levels[authoredLevels - 1]);
        levels.push_back(static_cast<int>(threshold));
    }
    return levels;
}

}  // namespace

void Data::Initialize() {
    if (initialized) return;

    // Everything is read before anything is kept, so that a failure leaves the store as it was.
    Dictionary sharedData;
    DataFiles::Load(DataFiles::shared, sharedData);
    Dictionary challengeFile;
    DataFiles::Load(DataFiles::challenges, challengeFile);
    Dictionary vehicleData;
    DataFiles::Load(DataFiles::vehicles, vehicleData);
    std::vector<int> thresholds = LevelThresholds(sharedData);

    shared = std::move(sharedData);
    challenges = Dictionary();
    // Only the entries inside the ChallengeData section are kept, so a challenge is found by its
    // own key, with no section in between.
    for (const auto& [key, entry] : challengeFile.At("ChallengeData").d()) challenges.Set(key, entry);
    vehicles = std::move(vehicleData);
    levels = std::move(thresholds);

    // An object of that name is reused as it is, without adding a DataScript. The thresholds are
    // already stored by now, ready for DataScript::OnStart to copy.
    Handle<SceneObject> holder = Scene::Find("_Data");
    if (!holder) {
        holder = SceneObject::Create("_Data");
        holder->Add<DataScript>();
    }
    holder->SurviveSceneLoads();
    parentObject = holder;

    // Records cached earlier were bound from older dictionaries and would be found in place of the
    // new data.
    cachedClasses.clear();
    cachedResources.clear();
    // Set last, so that after an error the next call tries again.
    initialized = true;
}

void DataScript::OnStart() {
    levels = Data::levels;
}

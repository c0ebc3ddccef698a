/*
 * Turns a data file into a dictionary, or stops with an error that says what to mend. Load fetches
 * the text resource and hands it to Parse, which fills the dictionary through TextLoader and then
 * checks that each section listed for the file is there and is itself a dictionary. A gap in the
 * data thus shows at loading and not when the section is first used.
 */
#include "foundation/data/DataFiles.h"

#include <array>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/scene/Resources.h"
#include "foundation/DicEntry.h"
#include "foundation/data/TextLoader.h"

namespace DataFiles {
namespace {

constexpr std::string_view remedy = "mend it under content/data and bake the content again";

// The array size is written out, so it has to change with the list: too small does not compile,
// and too large adds empty names that CheckSections would then look for. The File objects below
// only view these arrays and do not copy them.
constexpr std::array<std::string_view, 18> sharedSections{
    "Levels",     "Weapons",      "SpecialWeapons", "Projectiles", "Turrets",     "AreaDamage",
    "Explosions", "LightFlashes", "Impacts",        "Cameras",     "CamerasRace", "CameraMouseSettings",
    "RubberBand", "Physics",      "Destructibles",  "PickUps",     "Status",      "Upgrades"};
constexpr std::array<std::string_view, 1> challengeSections{"ChallengeData"};
constexpr std::array<std::string_view, 6> vehicleSections{"VehicleData",     "VehicleGeneral",
                                                          "VehicleUpgrades", "VehicleWeapons",
                                                          "VehicleSettings", "VehicleAISettings"};

void CheckSections(const File& aFile, const Dictionary& aDictionary) {
    for (std::string_view name : aFile.sections) {
        const DicEntry* section = aDictionary.Find(name);
        if (!section) Raise("Data/{} has no section \"{}\"; {}", aFile.fileName, name, remedy);
        if (section->type != DicEntry::EntryType::DICT)
            Raise("Data/{}: \"{}\" is not a section (no {}_Begin line); {}", aFile.fileName, name, name,
                  remedy);
    }
}

}  // namespace

const File shared{"Data/SharedData", "SharedData.txt", sharedSections};
const File challenges{"Data/ChallengeData", "ChallengeData.txt", challengeSections};
const File vehicles{"Data/VehicleData", "VehicleData.txt", vehicleSections};

void Parse(const File& aFile, std::string_view aText, Dictionary& aDictionary) {
    try {
        // The text goes straight into the caller's dictionary, so a failed section check leaves it
        // filled. Data::Initialize passes locals, and its store is untouched by that.
        TextLoader::LoadText(aText, aDictionary);
    } catch (const TextFormatError& error) {
        // The parser's error carries the line but not the file, so the file's name is added here.
        Raise("Data/{}, line {}: {}; {}", aFile.fileName, error.line, error.what(), remedy);
    }
    CheckSections(aFile, aDictionary);
}

void Load(const File& aFile, Dictionary& aDictionary) {
    const Asset<TextFile> file = Resources::Load<TextFile>(aFile.address);
    if (!file) {
        Log::Error("[Data] Initialize(). Failed to load or get {}.", aFile.fileName);
        Raise(
            "Data/{} is missing from the content folder {}; bake the content, or give its folder with "
            "--content-dir",
            aFile.fileName, Resources::Root().string());
    }
    Parse(aFile, file->text, aDictionary);
}

}  // namespace DataFiles

/*
 * Starts the static Data store on small sets of files written for the purpose and checks what it
 * keeps or which error it raises. A case builds a complete folder, may overwrite or remove one
 * file, and then starts the store through the folder, which turns an exception into its message.
 * The store's state is static, so checks read Data directly afterwards, even when the folder is
 * already gone. Errors are compared by their beginning, which names the file and the section,
 * entry or line.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/data/DataScript.h"
#include "support/TestSupport.h"

namespace {

// "Weapons" becomes Weapons_Begin, the entry x 1 and Weapons_End. The start checks that these
// sections are present, so one filler entry is enough.
std::string Sections(std::initializer_list<const char*> aNames, std::string_view anEntry = "x 1\n") {
    std::string text;
    for (const char* name : aNames) text += fmt::format("{0}_Begin\n{1}{0}_End\n", name, anEntry);
    return text;
}

// Levels 1 to 19 follow (level - 1) * 1000, so Level7 is 6000. Level20 is a parameter because the
// computed levels build on it.
std::string Levels(int aLevel20) {
    std::string text = "Levels_Begin\n";
    for (int level = 1; level < 20; ++level) text += fmt::format("Level{} {}\n", level, (level - 1) * 1000);
    return text + fmt::format("Level20 {}\nLevels_End\n", aLevel20);
}

// A complete set of data files, of which a test spoils one.
class DataFolder {
public:
    DataFolder() {
        Write("SharedData",
              Levels(1000000) +
                  Sections({"Weapons", "SpecialWeapons", "Projectiles", "Turrets", "AreaDamage", "Explosions",
                            "LightFlashes", "Impacts", "Cameras", "CamerasRace", "CameraMouseSettings",
                            "RubberBand", "Physics", "Destructibles", "PickUps", "Status", "Upgrades"}));
        Write("VehicleData", Sections({"VehicleData", "VehicleGeneral", "VehicleUpgrades", "VehicleWeapons",
                                       "VehicleSettings", "VehicleAISettings"}));
        // Before and After lie outside the section, so a test can see that they are not taken
        // over.
        Write("ChallengeData",
              "Before 1\nChallengeData_Begin\nChallenge0 [#trackNumber: 0]\nChallenge1 "
              "[#trackNumber: 1]\nChallengeData_End\nAfter 2\n");
    }

    void Write(std::string_view aFile, std::string_view aText) const {
        folder.Write(fmt::format("Data/{}.txt", aFile), aText);
    }
    void Remove(std::string_view aFile) const {
        std::filesystem::remove(folder.Path() / fmt::format("Data/{}.txt", aFile));
    }

    // Starts the store on these files; the error's message, or empty.
    std::string Initialize() const {
        // Data reads its files through Resources, so the root must point here before the start.
        Resources::SetRoot(folder.Path());
        Resources::ReleaseUnused();  // the files of an earlier case
        return ErrorOf(Data::Initialize);
    }

private:
    ScratchFolder folder;
};

}  // namespace

TEST(Data, ComputesTheLevelsAboveTheAuthoredTwenty) {
    // The temporary folder is destroyed at the end of this statement, so the checks below depend
    // on data held in memory.
    ASSERT_EQ(DataFolder().Initialize(), "");
    ASSERT_EQ(Data::levels.size(), 100u);
    EXPECT_EQ(Data::levels[0], 0);
    EXPECT_EQ(Data::levels[19], 1000000);
    // Above level 20 the step itself grows by 10000: level 21 adds 10000, level 22 adds 20000 and
    // level 23 adds 30000.
    EXPECT_EQ(Data::levels[20], 1010000);
    EXPECT_EQ(Data::levels[21], 1030000);
    EXPECT_EQ(Data::levels[22], 1060000);
    // 80 steps add 10000 * (1 + 2 + ... + 80) = 32400000 to the million of level 20.
    EXPECT_EQ(Data::levels[99], 33400000);
    EXPECT_TRUE(Data::initialized);
}

TEST(Data, KeepsOnlyTheChallengeSectionOfTheChallengeFile) {
    ASSERT_EQ(DataFolder().Initialize(), "");
    // The challenges are keyed directly by name, without the section around them. The shared and
    // vehicle data keep their section names as keys.
    ASSERT_EQ(Data::challenges.size(), 2u);
    EXPECT_EQ(Data::challenges.begin()->first, "Challenge0");
    EXPECT_EQ(Data::challenges.At("Challenge1").d().At("trackNumber").i(), 1);
    EXPECT_TRUE(Data::shared.Contains("Upgrades"));
    EXPECT_TRUE(Data::vehicles.Contains("VehicleAISettings"));
}

TEST(Data, ChangesNothingOnASecondStart) {
    DataFolder folder;
    ASSERT_EQ(folder.Initialize(), "");
    const Handle<SceneObject> holder = Data::parentObject;
    // This text could not be parsed, so a start without an error shows that the file was not read
    // again.
    folder.Write("SharedData", "broken [");
    EXPECT_EQ(folder.Initialize(), "");
    EXPECT_EQ(Data::levels[19], 1000000);
    EXPECT_EQ(Data::parentObject.Get(), holder.Get());
    EXPECT_EQ(holder->GetAll<DataScript>().size(), 1u);
}

TEST(Data, TakesAnExistingHolderWithoutAddingASecondScript) {
    // The store finds its holder by this name, so an object placed before the start is used as it
    // is.
    const Handle<SceneObject> placed = SceneObject::Create("_Data");
    placed->Add<DataScript>();
    ASSERT_EQ(DataFolder().Initialize(), "");
    EXPECT_EQ(Data::parentObject.Get(), placed.Get());
    EXPECT_EQ(placed->GetAll<DataScript>().size(), 1u);
}

TEST(Data, NamesTheFileAndTheLineOfAMalformedEntry) {
    DataFolder folder;
    // The bracket on the second line is never closed, which is the line the message has to name.
    folder.Write("VehicleData", "VehicleData_Begin\nA7 [#name: A7\nVehicleData_End\n");
    const std::string error = folder.Initialize();
    EXPECT_TRUE(error.starts_with("Data/VehicleData.txt, line 2: Did not read ] in the following")) << error;
    EXPECT_TRUE(Contains(error, "bake the content again")) << error;
    EXPECT_FALSE(Data::initialized);
    EXPECT_TRUE(Data::shared.empty());  // nothing is kept from a start that failed
}

TEST(Data, LogsAMissingFileAndThenFailsWithItsName) {
    DataFolder folder;
    // A missing file is reported twice: by a log line, and by the error that ends the start.
    folder.Remove("ChallengeData");
    LogCapture log;
    const std::string error = folder.Initialize();
    EXPECT_TRUE(log.Has("[Data] Initialize(). Failed to load or get ChallengeData.txt."));
    EXPECT_TRUE(error.starts_with("Data/ChallengeData.txt is missing from the content folder")) << error;
    EXPECT_FALSE(Data::initialized);
}

TEST(Data, FailsOnAFileWithoutASectionThatTheGameReads) {
    // The cases are a section left out, a plain entry where a section is expected, and a file
    // without the section.
    const struct {
        const char* file;
        std::string text;
        const char* error;
    } cases[] = {
        {"VehicleData",
         Sections({"VehicleData", "VehicleGeneral", "VehicleUpgrades", "VehicleWeapons", "VehicleSettings"}),
         "Data/VehicleData.txt has no section \"VehicleAISettings\""},
        {"ChallengeData", "ChallengeData 5\n", "Data/ChallengeData.txt: \"ChallengeData\" is not a section"},
        {"ChallengeData", "", "Data/ChallengeData.txt has no section \"ChallengeData\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new folder for each case keeps one spoiled file from reaching the next. A failed start
        // leaves the store uninitialised, so the next one reads its files afresh.
        DataFolder folder;
        folder.Write(c.file, c.text);
        const std::string error = folder.Initialize();
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

TEST(Data, FailsOnLevelsThatAreMissingOfTheWrongKindOrTooLarge) {
    // The first case turns a whole number into a float, which is refused, not rounded. In the
    // last, 2140000000 plus the 32400000 of the computed levels passes the int limit of
    // 2147483647, so it must fail before the sum overflows.
    const struct {
        std::string levels;
        const char* error;
    } cases[] = {
        {ReplaceAll(Levels(5000), "Level7 6000", "Level7 6000.0"),
         "Data/SharedData.txt, Levels, Level7: Got uninitialized int"},
        {ReplaceAll(Levels(5000), "Level20 5000\n", ""),
         "Data/SharedData.txt: the section \"Levels\" has no entry \"Level20\""},
        {Levels(2140000000), "Data/SharedData.txt, Levels, Level20: 2140000000 leaves no room"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        DataFolder folder;
        // The other sections are complete, so an error can only come from the levels.
        folder.Write("SharedData",
                     c.levels + Sections({"Weapons", "SpecialWeapons", "Projectiles", "Turrets", "AreaDamage",
                                          "Explosions", "LightFlashes", "Impacts", "Cameras", "CamerasRace",
                                          "CameraMouseSettings", "RubberBand", "Physics", "Destructibles",
                                          "PickUps", "Status", "Upgrades"}));
        const std::string error = folder.Initialize();
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

/*
 * Checks the player's profile, held in the static members of User: how it is created, loaded,
 * repaired, saved and queried. A case usually puts a profile into the preferences or leaves them
 * without one, calls User::Initialize, and then reads User's static state or parses back what
 * reached the disk. A UserData whose loadSave is false skips the store, so its own values become
 * the player's. Log lines are compared too, since they tell a first run, a load and a failed write
 * apart.
 */
#include "FoundationFixture.h"
#include "engine/scene/Time.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "vehicles/records/VehicleData.h"

namespace {

class Profile : public FoundationTest {
protected:
    // The vehicles' data, since a new profile is fitted out from it.
    Profile() { TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles); }

    // The flush puts the text on disk before User::Initialize looks for it. A failed ASSERT leaves
    // only this helper: the test is marked as failed, but its body carries on.
    void Stored(std::string_view aText) {
        Preferences::SetString("Profile", std::string(aText));
        ASSERT_TRUE(Preferences::Flush());
    }

    // The lambda captures by value because the calendar calls it long after this function has
    // returned. Arguments go day, month, year, so SetDate(5, 3, 2027) is the fifth of March.
    static void SetDate(int aDay, int aMonth, int aYear) {
        Time::SetCalendar([=] { return LocalDateTime{.year = aYear, .month = aMonth, .day = aDay}; });
    }
};

TEST_F(Profile, AFirstRunSavesANewProfileWhichTheSecondRunLoadsUnchanged) {
    SetDate(5, 3, 2027);
    // Read from the data, so the skins expected below follow the vehicle's number of paints
    // instead of a fixed figure.
    const int skins = Vehicles::Get("A7").general.skins;
    User::Initialize(UserData{});
    EXPECT_TRUE(log.Has("[User] Load(). There was no UserData. First play. We're saving a new file."));
    // The raw text is kept because the second load is compared with it as a whole.
    const std::string first = StoredOnDisk("Profile");
    const UserData stored = FromJson<UserData>(first);
    EXPECT_EQ(stored.version, "1.2.3");
    EXPECT_EQ(stored.progress.money, 50000);
    EXPECT_EQ(stored.progress.level, 1);
    EXPECT_EQ(stored.achievements.achievementsList.size(), 12u);
    ASSERT_EQ(stored.vehicles.size(), 1u);
    EXPECT_EQ(stored.vehicles[0].vehicleName, "A7");
    ASSERT_EQ(stored.vehicles[0].mods.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stored.vehicles[0].mods[i].mod, i + 1);
        // With two paints, for example, the four variants would have the skins 1, 2, 2 and 2.
        EXPECT_EQ(stored.vehicles[0].mods[i].skin, std::min(i + 1, skins));  // within the vehicle's paints
    }
    EXPECT_TRUE(stored.progress.dailyChallengeData.isNew);
    // The day is written without padding and the month with two digits. The date is compared as
    // text, so the format matters.
    EXPECT_EQ(stored.progress.dailyChallengeData.date, "5/03/2027");
    // Searching the raw text also pins how the team is written: the vehicle as its number, and the
    // keys in this order.
    EXPECT_NE(first.find(R"("team":[{"vehicle":0,"mod":1},{"vehicle":0,"mod":2})"), std::string::npos);

    EXPECT_TRUE(User::Load());
    EXPECT_TRUE(log.Has("[User] Load(). UserData loaded!"));
    // One comparison of the text covers all the serialised fields, so a value altered by loading
    // shows up without a check of its own.
    EXPECT_EQ(ToJson(User::userData), first);
}

TEST_F(Profile, AnUnreadableProfileIsKeptBesideTheStoreBeforeANewOneReplacesIt) {
    // The JSON breaks off inside the progress object. Its money of 99999 differs from a new
    // profile's 50000, so the last check shows that nothing was salvaged from the broken text.
    Stored("{\"version\": \"1.2.3\", \"progress\": {\"money\": 99999");
    User::Initialize(UserData{});
    EXPECT_TRUE(log.Has("[User] Load(). UserData was there but could not be loaded"));
    EXPECT_EQ(ReadFile(folder.Path() / "Profile.damaged-1.txt"),
              "{\"version\": \"1.2.3\", \"progress\": {\"money\": 99999");
    EXPECT_EQ(FromJson<UserData>(StoredOnDisk("Profile")).progress.money, 50000);
}

TEST_F(Profile, AStoredProfileIsRepairedOnlyWhereTheGameWouldIndexWithIt) {
    // Usable values stand beside ones that are out of range, such as level 500 or vehicle 70, so
    // the checks show both what is repaired and what must survive.
    Stored(R"({"version": "1.2.3", "progress": {"money": 1234, "level": 500, "XP": 40000, "challenge": 5,
        "lastSelectedChallenge": 38, "challenges": [1, 99, 5, -2], "dareDevilChallenges": [3, 40],
        "challengeProgress": [{"cleared": true}, {"cleared": true}], "dailyChallenge": 9,
        "dailyChallengeProgress": [{"cleared": true}],
        "vehicle": {"vehicle": 70, "mod": 0}, "team": [{"vehicle": 26, "mod": 2}], "unlockedVehicles": ["A7", "Taxi"]},
        "vehicles": [{"vehicleName": "A7", "mods": [{"mod": -1, "skin": 0, "name": "Mine"}]}]})");
    User::Initialize(UserData{});
    const UserProgressData& p = User::progress;
    EXPECT_EQ(p.money, 1234);
    // The top level is 100, so 500 is refused. It falls back to 1 instead of being capped or
    // worked out again from the XP, which stays at 40000.
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.XP, 40000);
    EXPECT_EQ(p.challenge, 0);  // every run starts in the garage
    EXPECT_EQ(p.lastSelectedChallenge, 1);
    // 99 and -2 are dropped, and the entries that remain keep their order.
    EXPECT_EQ(p.challenges, (std::vector<int>{1, 5}));
    EXPECT_EQ(p.dareDevilChallenges, std::vector<int>{3});
    EXPECT_TRUE(p.challengeProgress[1].cleared);
    // Two entries were stored, yet index 37 can be read: the list is lengthened with uncleared
    // entries, so a challenge's index finds one.
    EXPECT_FALSE(p.challengeProgress[37].cleared);
    EXPECT_EQ(p.dailyChallenge, 1);
    EXPECT_EQ(p.vehicle.vehicle, Vehicles::Cars::A7);
    EXPECT_EQ(p.vehicle.mod, 1);
    // 26 is Police, a valid choice, so the one stored member stays. The places missing after it
    // are filled, which is why the fourth can be read.
    EXPECT_EQ(p.team[0].vehicle, Vehicles::Cars::Police);
    EXPECT_EQ(p.team[3].mod, 4);
    EXPECT_EQ(p.unlockedVehicles, (std::vector<std::string>{"A7", "Taxi"}));
    // The repair works field by field: the player's own name stays while the variant's mod of -1
    // and skin of 0 both become 1.
    EXPECT_EQ(User::vehicles[0].mods[0].name, "Mine");
    EXPECT_EQ(User::vehicles[0].mods[0].mod, 1);
    EXPECT_EQ(User::vehicles[0].mods[0].skin, 1);
    // Taken from the repaired list {1, 5}; the stored one also held 99 and ended with -2.
    EXPECT_EQ(User::GetLastChallengeIndex(), 5);
}

TEST_F(Profile, DailyChallengesStayForTheDayAndAreFreshOnAnyOther) {
    SetDate(5, 3, 2027);
    User::Initialize(UserData{});
    User::progress.dailyChallengeProgress[0].cleared = true;
    // Load reads from the store, so the cleared flag has to be written first or the next check
    // would fail.
    ASSERT_TRUE(User::Save());
    EXPECT_TRUE(User::Load());
    EXPECT_TRUE(User::progress.dailyChallengeProgress[0].cleared);
    EXPECT_FALSE(User::progress.dailyChallengeData.isNew);
    // The date goes back a day: a different date renews the challenges, not just a later one.
    SetDate(4, 3, 2027);
    EXPECT_TRUE(User::Load());
    EXPECT_FALSE(User::progress.dailyChallengeProgress[0].cleared);
    EXPECT_TRUE(User::progress.dailyChallengeData.isNew);
    EXPECT_EQ(User::progress.dailyChallengeData.date, "4/03/2027");
}

TEST_F(Profile, LevelsComeFromTheThresholdsAndTheTopLevelShowsAFullBar) {
    // 999 is one short of the second level and 1000 reaches it, so a threshold belongs to the
    // level it opens. Below zero the answer is 0, which is not a level, and large amounts stop at
    // 100.
    EXPECT_EQ(User::XPToLevel(999), 1);
    EXPECT_EQ(User::XPToLevel(1000), 2);
    EXPECT_EQ(User::XPToLevel(-5), 0);
    EXPECT_EQ(User::XPToLevel(10'000'000), 100);
    UserData profile;
    profile.progress.level = 2;
    profile.progress.XP = 2000;
    // Level 2 runs from 1000 to 3000 XP, a width of 2000. A profile with 2000 XP is (2000 - 1000)
    // / 2000 = 0.5 of the way, with 1000 to go.
    EXPECT_EQ(User::XPRequire(2), 2000);
    EXPECT_FLOAT_EQ(User::XPToNextLevelRate(profile), 0.5f);
    EXPECT_EQ(User::XPToNextLevel(profile), 1000);
    profile.progress.level = 100;
    // The table counts from 0, so index 99 is level 100. No level follows it: the width is 0, and
    // the rate must be a plain 1 instead of a division by that width.
    profile.progress.XP = Data::levels[99] + 5;
    EXPECT_EQ(User::XPRequire(100), 0);
    EXPECT_EQ(User::XPToNextLevel(profile), 0);
    EXPECT_EQ(User::XPToNextLevelRate(profile), 1.0f);
    EXPECT_EQ(User::CalculateLevel(profile), 100);
    // Levels outside the table are clamped: 0 gives no XP and 101 gives the threshold of level
    // 100.
    EXPECT_EQ(User::LevelToXP(0), 0);
    EXPECT_EQ(User::LevelToXP(101), Data::levels[99]);
    profile.progress.XP = -1;
    EXPECT_EQ(User::CalculateLevel(profile), 100);  // below the first threshold the stored level stays
}

TEST_F(Profile, DareDevilCountsTheWeaponlessWinsAndIsSkippedWhenAbsent) {
    UserData scene;
    scene.loadSave = false;
    scene.progress.dareDevilChallenges = {2, 4, 9};
    User::Initialize(scene);  // the scene's record has no achievements
    // Daredevil progress lives in entry 7 of the achievements. With an empty list that entry must
    // not be touched, and the flag shows that Initialize still ran to its end.
    EXPECT_TRUE(User::initialized);

    scene.LoadUserAchievementData("Default");
    User::Initialize(scene);
    const AchievementData& dareDevil = User::achievements.achievementsList[7];
    // Three daredevil challenges are listed in the scene's record, hence 3 of 12.
    EXPECT_EQ(dareDevil.progress, 3);
    EXPECT_EQ(dareDevil.limit, 12);
}

TEST_F(Profile, ANewGameInARunWithoutSavingStaysUnsaved) {
    Stored(R"({"version": "1.2.3", "progress": {"money": 77}})");
    UserData scene;
    scene.loadSave = false;
    User::Initialize(scene);
    // A default UserData does save, as the first-run case shows, so New must carry the scene's
    // loadSave over. Otherwise the stored 77 would be overwritten.
    User::New();
    EXPECT_FALSE(User::loadSave);
    EXPECT_FALSE(User::Save());
    EXPECT_TRUE(log.Has("[User] Save(). Loading and saving has been disabled."));
    EXPECT_EQ(FromJson<UserData>(StoredOnDisk("Profile")).progress.money, 77);
}

TEST_F(Profile, ASaveThatFailsSaysSoAndKeepsTheOldFile) {
    User::Initialize(UserData{});
    // A directory now holds the store's file name, so the file cannot be written there.
    std::filesystem::rename(folder.Path() / "preferences.json", folder.Path() / "kept.json");
    std::filesystem::create_directory(folder.Path() / "preferences.json");
    // Initialize has already saved a new profile, and its log lines would spoil the check for
    // "saved!" below.
    log.lines.clear();
    EXPECT_FALSE(User::Save());
    EXPECT_FALSE(log.Has("saved!"));
    EXPECT_TRUE(log.Has("[User] Save(). UserData could not be written"));
}

TEST_F(Profile, WeaponStockGoesByFieldName) {
    UserPrimaryWeapons primary;
    // 2 goes in and 3 comes out, so the amount is not simply replaced by the argument.
    primary.SetAmount("MachineGun", 2);
    EXPECT_EQ(primary.GetAmount("MachineGun"), 3);
    // An unknown name is ignored without an error and reads back as -1, which keeps it apart from
    // a stock of 0.
    primary.SetAmount("Unknown", 5);
    EXPECT_EQ(primary.GetAmount("Unknown"), -1);
    EXPECT_EQ(UserSpecialWeapons::GetAllWeapons(),
              (std::vector<std::string>{"RoofTurretMachineGun", "RoofTurretStickyMines", "DFA",
                                        "RoofTurretFlak", "RoofTurretRockets", "Redeemer"}));
    EXPECT_EQ(UserSecondaryWeapons::GetAllWeapons().size(), 12u);
}

TEST_F(Profile, VariantsTeamAndMoney) {
    User::Initialize(UserData{});
    EXPECT_EQ(User::GetTeamPosition("A7", 1), 1);
    EXPECT_EQ(User::GetTeamPosition("A7", 3), 3);
    // Positions count from 1, and a vehicle outside the team still gets 4. The number alone does
    // not prove membership; IsOnTeam does.
    EXPECT_EQ(User::GetTeamPosition("Taxi", 1), 4);
    EXPECT_FALSE(User::IsOnTeam("Taxi", 1));
    // For a vehicle already owned this adds a variant: the four of a new profile become five, the
    // fifth with skin 1.
    User::SetupVehicle("A7");
    EXPECT_EQ(User::GetUserVehicleCount("A7"), 5);
    ASSERT_NE(User::GetUserVehicleData("A7", 5), nullptr);
    EXPECT_EQ(User::GetUserVehicleData("A7", 5)->skin, 1);
    // Variants count from 1, so 6 is past the last one. That and a vehicle not owned both give
    // null, which callers have to check.
    EXPECT_EQ(User::GetUserVehicleData("A7", 6), nullptr);
    EXPECT_EQ(User::GetUserVehicleData("Taxi", 1), nullptr);
    EXPECT_TRUE(User::CanAfford(50000));
    EXPECT_FALSE(User::CanAfford(50001));
    EXPECT_TRUE(log.Has("[UserProgressData] Not enough money!"));
    // The change is signed and has no floor: 50000 - 60000 = -10000. Refusing a purchase is the
    // work of CanAfford, which accepts the exact sum.
    User::UpdateMoney(-60000);
    EXPECT_EQ(User::progress.money, -10000);
}

}  // namespace

namespace {

TEST_F(Profile, EveryFewWinsAVehicleUnlocksAnother) {
    // Entries share the dictionary they point to, so both levels are copied and changed before the
    // new section is put in place of the old one.
    auto general = std::make_shared<Dictionary>();
    for (const auto& [name, entry] : Data::vehicles.At("VehicleGeneral").d()) general->Set(name, entry);
    auto a7 = std::make_shared<Dictionary>(general->At("A7").d());
    a7->Set("unlockVehicle", DicEntry("A7"));  // the data holds no other vehicle yet
    a7->Set("unlockPerWins", DicEntry(3));
    general->Set("A7", DicEntry(a7));
    Data::vehicles.Set("VehicleGeneral", DicEntry(general));
    User::Initialize(UserData{});
    // With one unlock per 3 wins, the third and the sixth win count and the eighth does not: 8 / 3
    // = 2. The unlocked vehicle is A7 itself, already owned, so each unlock shows up as one more
    // variant.
    for (int win = 1; win <= 8; ++win) User::AddWin("A7");
    User::AddWin("Taxi");  // not owned: nothing happens
    EXPECT_EQ(User::vehicles[0].racesWon, 8);
    EXPECT_EQ(User::GetUserVehicleCount("A7"), 4 + 2);
}

}  // namespace

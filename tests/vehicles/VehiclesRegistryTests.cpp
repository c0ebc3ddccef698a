/*
 * Checks the vehicle registry and the respawn script by their visible results: who is found,
 * built, hidden, brought back or explained to the player. The cases that need a world first
 * install a game on flat ground, then spawn cars in an order that can itself decide the answer,
 * and let simulated time pass before they look. Settings, challenge data and the registry are
 * static state shared with the code under test, so a case writes what it depends on before the
 * call that reads it. The last case reads the real content instead, and fails when a hidden
 * vehicle has no way to be earned.
 */
#include "VehicleFixtures.h"
#include "challenges/Challenges.h"
#include "engine/base/Files.h"
#include "foundation/Data.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/VehicleRespawnScript.h"
#include "vehicles/records/VehicleGeneral.h"

// A stored variant number can point past the list of an older or damaged profile.
TEST(Vehicles, GetVehicleModGivesTheDefaultVariantForAnyMissingOne) {
    UserVehicleData mine;
    mine.name = "Mine";
    // One car with one variant gives each kind of miss: index 1 is just past the end, -1 is below
    // it, and "Bison" has no entry in the list at all.
    User::vehicles = {UserVehicles{.vehicleName = "A7", .mods = {mine}}};
    const struct {
        const char* vehicle;
        int mod;
        const char* name;
    } cases[] = {
        {"A7", 0, "Mine"}, {"A7", 1, "DefaultName"}, {"A7", -1, "DefaultName"}, {"Bison", 0, "DefaultName"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vehicle << " " << c.mod);
        EXPECT_EQ(Vehicles::GetVehicleMod(c.vehicle, c.mod).name, c.name);
    }
}

// An opponent ahead of the player comes back sooner from third place on: fourth waits 75% of the delay.
TEST(VehicleRespawnScript, OpponentsAheadOfThePlayerComeBackSooner) {
    // With the player sixth and a delay of 3 seconds, fourth place waits 3 * 0.75 = 2.25. Second
    // place is ahead too but too high up for the discount, and seventh is behind the player, so
    // both wait the full 3.
    const struct {
        int position;
        float seconds;
    } cases[] = {{4, 2.25f}, {2, 3.0f}, {7, 3.0f}};
    InstallGameOnFlatGround();
    CarScript& player = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    player.race.position = 6;
    float x = 20.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // The offset grows before it is used, so the opponents stand at x = 40, 60 and 80 and do
        // not come back into each other or the player.
        CarScript& opponent = SpawnCar("A7AI1", Vehicles::Controller::AI, {x += 20.0f, 0.1f, 0.0f});
        opponent.race.position = c.position;
        // The delay is in milliseconds, and the car is hidden within this call, before a frame has
        // run.
        Vehicles::parentObject->Add<VehicleRespawnScript>()->Initialize(opponent, 3000.0f);
        EXPECT_FALSE(opponent.Object().IsActiveSelf());
        // The two checks close in on the moment of return from both sides: for 2.25 the car must
        // still be away at 2.20 and be back by 2.30.
        RunSeconds(c.seconds - 0.05f);
        EXPECT_FALSE(opponent.Object().IsActiveSelf());
        RunSeconds(0.1f);
        EXPECT_TRUE(opponent.Object().IsActiveSelf());
    }
}

// A negative delay is not treated as one that has already run out: the car is hidden like the
// others, and is still away after ten times the usual wait.
TEST(VehicleRespawnScript, ANegativeDelayNeverRespawns) {
    InstallGameOnFlatGround();
    CarScript& car = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    Vehicles::parentObject->Add<VehicleRespawnScript>()->Initialize(car, -1.0f);
    RunSeconds(30.0f);
    EXPECT_FALSE(car.Object().IsActiveSelf());
}

// Turrets take the first vehicle in range in the order of creation; the fire control the nearest, and of
// two as near the later one.
TEST(Vehicles, TargetQueriesTakeTheFirstOrTheNearest) {
    InstallGameOnFlatGround();
    CarScript& shooter = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 0.0f});
    CarScript& far = SpawnCar("A7AI1", Vehicles::Controller::AI, {0.0f, 0.1f, 30.0f});
    CarScript& nearLeft = SpawnCar("A7AI1", Vehicles::Controller::AI, {-10.0f, 0.1f, 0.0f});
    CarScript& nearRight = SpawnCar("A7AI1", Vehicles::Controller::AI, {10.0f, 0.1f, 0.0f});
    // The far car was spawned before the two near ones, so it wins at 30 units although others
    // stand at 10. The shooter is older still and at distance zero, which shows that it is left
    // out of its own search.
    EXPECT_EQ(Vehicles::GetTargetInRange(50.0f, shooter).Get(), &far);
    EXPECT_EQ(Vehicles::GetClosestTargetInRange(50.0f, shooter).Get(), &nearRight);
    // With nobody within 5 units the result is an empty handle, so callers have to test it before
    // use.
    EXPECT_EQ(Vehicles::GetClosestTargetInRange(5.0f, shooter).Get(), nullptr);
    // The last argument leaves out the shooter's team mates. Both near cars now share its team, so
    // the answer moves out to the far one, which keeps the team it was spawned with.
    nearLeft.data.team = nearRight.data.team = shooter.data.team = "AI";
    EXPECT_EQ(Vehicles::GetClosestTargetInRange(50.0f, shooter, true).Get(), &far);
}

TEST(Vehicles, TheHardModeBindsTheHarderFireControl) {
    InstallGameOnFlatGround();
    EXPECT_FLOAT_EQ(Vehicles::Get("A7AI2").aiSettings.aggro, 0.96f);  // Keen
    // The flag is read on each call of Get, so the same key gives another fire control from here
    // on.
    Settings::gameSpecifics.WelcomeToHell = true;
    const VehicleData hard = Vehicles::Get("A7AI2");
    EXPECT_FLOAT_EQ(hard.aiSettings.aggro, 0.99f);  // KeenWTH
    // Only the fire control is swapped: the record keeps its own key, type and unlock data, so
    // code that looks vehicles up by key works the same in both modes.
    EXPECT_EQ(hard.type, Vehicles::Types::Car);
    EXPECT_EQ(hard.key, "A7AI2");
    EXPECT_EQ(hard.general.unlockVehicle, "DXTurbo");
}

// Team battles build all four of the player's side, and the player's own car is one of them.
TEST(Vehicles, BuildingTheCurrentVehicleAgainOnlyEntersItInTheTeam) {
    InstallGameOnFlatGround();
    CarScript& own = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    VehicleData again = Vehicles::Get("A7");
    // These two fields are the ones that must reach the car already standing on the track; its own
    // record had no place in the team.
    again.isTeamMember = true;
    again.teamPosition = 3;
    LogCapture log;
    // The AI controller and the empty spawn data do not lead to a second car. The call returns the
    // existing one, and the registry still holds a single vehicle.
    const Handle<VehicleScript> built = Vehicles::Create(Challenges::currentChallengeData, again,
                                                         Vehicles::Controller::AI, SpawnData{}, false);
    EXPECT_EQ(built.Get(), &own);
    EXPECT_TRUE(own.data.isTeamMember);
    EXPECT_EQ(own.data.teamPosition, 3);
    EXPECT_EQ(Vehicles::allVehicles.size(), 1u);
    EXPECT_TRUE(log.Has("[Vehicles] Create(). Team member is .currentVehicle."));
}

TEST(Vehicles, LockedTextsNameTheChallengeThatAwardsTheVehicle) {
    InstallGameOnFlatGround();
    // Builds one challenge entry. A null award still leaves an empty "awards" dictionary, so the
    // search also meets challenges that give no vehicle.
    const auto entry = [](const char* aCategory, const char* anAward) {
        auto awards = std::make_shared<Dictionary>();
        if (anAward) awards->Set("vehicle", DicEntry(anAward));
        auto challenge = std::make_shared<Dictionary>();
        challenge->Set("challengeName", DicEntry(aCategory));
        challenge->Set("awards", DicEntry(awards));
        return DicEntry(challenge);
    };
    // Cleared first, so that the only awards to be found are the two set below.
    Data::challenges = {};
    Data::challenges.Set("Challenge1", entry("Campaign", nullptr));
    Data::challenges.Set("Challenge2", entry("Campaign", "Rhino"));
    // Two days of three challenges each, with the award on the very last, so the search has to get
    // through all the others first.
    for (int day = 1; day <= 6; ++day) {
        Data::challenges.Set("Daily" + std::to_string(day), entry("Daily", day == 6 ? "Viper" : nullptr));
    }
    EXPECT_EQ(Vehicles::GetLockedText(Vehicles::Cars::Rhino, false, false), "COMPLETE CAMPAIGN CHALLENGE 2");
    EXPECT_EQ(Vehicles::GetLockedText(Vehicles::Cars::Viper, false, false), "COMPLETE DAILY CHALLENGE");
    // Being on the team outranks the way to unlock: the same car gave the daily text just above.
    EXPECT_EQ(Vehicles::GetLockedText(Vehicles::Cars::Viper, true, true),
              "THIS VEHICLE IS ALREADY ON YOUR TEAM");
    EXPECT_EQ(Vehicles::GetLockedText(Vehicles::Cars::Jester, false, false), "FIND ALL HIDDEN PACKAGES");
    // A vehicle without any hint gives an empty text, not a placeholder.
    EXPECT_EQ(Vehicles::GetLockedText(Vehicles::Cars::Fox, false, false), "");
    EXPECT_EQ(Vehicles::GetLockedText(Vehicles::Cars::Taxi, false, false), "");
    EXPECT_EQ(Vehicles::IsDailyUnlock(Vehicles::Cars::Viper), 2);  // the sixth daily is day 2's third
    // An award from a campaign challenge does not count as a daily one, and -1 stands for no day.
    EXPECT_EQ(Vehicles::IsDailyUnlock(Vehicles::Cars::Rhino), -1);
}

// Before the start: a frozen car settles onto its springs but cannot leave its place, whatever it is told.
TEST(Vehicles, AFrozenCarSettlesButDoesNotSlide) {
    InstallGameOnFlatGround();
    Challenges::currentChallengeData.challengeState = Challenges::States::CountDown;
    // Spawned a whole unit up, so it has to drop to its rest height of about 0.03 while x and z
    // hold to a thousandth.
    CarScript& car = SpawnCar("A7AI1", Vehicles::Controller::AI, {5.0f, 1.0f, 5.0f});
    Vehicles::Freeze(true, car);
    RunSeconds(3.0f);
    EXPECT_NEAR(car.Object().Position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(car.Object().Position().z, 5.0f, 1e-3f);
    EXPECT_NEAR(car.Object().Position().y, 0.0337f, 0.005f);
    Vehicles::Freeze(false, car);
    RunSeconds(1.0f);
    // Once released, the AI drives off by itself, more than 5 units within a second. This shows
    // that the freeze held the car, not a lack of drive.
    EXPECT_GT(Distance(car.Object().Position(), {5.0f, 0.0f, 5.0f}), 5.0f);
}

// Reset clears the vehicle lists and the holder object but leaves the team list with its four
// slots. Handles to destroyed objects turn empty by themselves, which is why the current vehicle
// reads as gone after the frame that follows.
TEST(Vehicles, ResetTearsDownTheTrackButRemembersTheTeam) {
    InstallGameOnFlatGround();
    CarScript& player = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    SpawnCar("A7AI1", Vehicles::Controller::AI, {10.0f, 0.1f, 0.0f});
    Vehicles::teamVehicles[0] = player;
    Vehicles::Reset();
    RunFrames(1);
    EXPECT_FALSE(Vehicles::initialized);
    EXPECT_TRUE(Vehicles::allVehicles.empty());
    EXPECT_TRUE(Vehicles::aiVehicles.empty());
    EXPECT_EQ(Vehicles::teamVehicles.size(), 4u);
    EXPECT_FALSE(Vehicles::parentObject);
    EXPECT_FALSE(Vehicles::currentVehicle);  // its object went with the holder
    // Updating the positions sets the registry up again even with no vehicle in it.
    Vehicles::UpdatePositions();
    EXPECT_TRUE(Vehicles::initialized);
}

// A hidden vehicle is earned by a challenge's award or by wins in another vehicle; that vehicle has to be one
// that the garage lets the player choose, or the wins can never be counted.
TEST(Vehicles, EveryHiddenVehicleCanBeEarned) {
    InstallGameOnFlatGround();
    // Parsed into a dictionary of its own, so the verdict rests on the content file and not on
    // entries that a test has put into Data::challenges.
    Dictionary challengeFile;
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/ChallengeData.txt"), challengeFile);
    const auto awarded = [&](const std::string& aName) {
        for (const auto& [key, entry] : challengeFile.At("ChallengeData").d()) {
            // The section can hold plain values beside the challenges, and both "awards" and
            // "vehicle" may be absent, so the type or the pointer is checked before each access.
            if (entry.type != DicEntry::EntryType::DICT) continue;
            const DicEntry* awards = entry.d().Find("awards");
            const DicEntry* vehicle = awards ? awards->d().Find("vehicle") : nullptr;
            if (vehicle && vehicle->type == DicEntry::EntryType::STRING && vehicle->s() == aName) return true;
        }
        return false;
    };
    const auto wonInTheGarage = [](const std::string& aName) {
        const DicEntry* section = Data::vehicles.Find("VehicleGeneral");
        // Goes through the garage's display order and not the whole section, so a vehicle that the
        // player cannot pick never counts as a way to earn another.
        for (const std::string& base : Vehicles::vehicleDisplayOrder) {
            const DicEntry* entry = section ? section->d().Find(base) : nullptr;
            if (!entry) continue;
            const auto general = Utils::ParseDictionaryToClass(entry->d(), VehicleGeneral{});
            // Both halves are needed: a name without a positive number of wins sets no goal that
            // could be reached.
            if (general.unlockVehicle == aName && general.unlockPerWins > 0) return true;
        }
        return false;
    };
    for (const std::string& hidden : Vehicles::hiddenVehicles) {
        SCOPED_TRACE(hidden);
        EXPECT_TRUE(awarded(hidden) || wonInTheGarage(hidden));
    }
}

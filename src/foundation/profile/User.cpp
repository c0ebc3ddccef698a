/*
 * Keeps the player's profile in userData and moves it between the stored file, the game script's
 * copy and the defaults for a new game. Initialize takes a starting profile, then loads the stored
 * one or sets up defaults. Load and New fill a local record and pass it to Store once it is
 * complete. Save stamps the game's version, which the next Load compares with the running one.
 */
#include "foundation/User.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "foundation/Game.h"
#include "foundation/Utils.h"
#include "foundation/shell/GameScript.h"
#include "vehicles/records/VehicleData.h"

namespace {

constexpr int dareDevilLimit = 12;

AchievementData* FindAchievement(UserData& anUserData, std::string_view aName) {
    auto& list = anUserData.achievements.achievementsList;
    const auto found = std::ranges::find(list, aName, &AchievementData::name);
    return found == list.end() ? nullptr : &*found;
}

std::string NameOf(Vehicles::Cars aCar) {
    return EnumName(aCar);
}

UserVehicleData NewVariant(const VehicleData& aVehicleData, int aMod, int aSkin) {
    UserVehicleData variant;
    variant.name = "DefaultName";
    variant.skin = aSkin;
    variant.mod = aMod;
    variant.upgrades.Clone(aVehicleData.upgrades);
    variant.weapons.Clone(aVehicleData.weapons);
    return variant;
}

}  // namespace

UserData& User::Initialize(const UserData& anUserData) {
    Log::Info("[User] Initialize...");
    encrypt = true;
    // Stored before loading, because Load reads loadSave from userData and not from the argument.
    Store(anUserData);
    if (anUserData.loadSave) {
        Load();
    } else {
        SetupDefaultVehicles();
        SetupDailyChallenges();
    }
    Store(userData);
    // A profile without the achievement has nothing to count into.
    if (AchievementData* dareDevil = FindAchievement(userData, "DAREDEVIL")) {
        dareDevil->progress = static_cast<int>(progress.dareDevilChallenges.size());
        dareDevil->limit = dareDevilLimit;
    }
    initialized = true;
    return userData;
}

void User::Store(const UserData& anUserData) {
    // The profile is held twice, here and in the script. Either one may be passed in, and the two
    // checks spare it a copy onto itself.
    if (&anUserData != &userData) userData = anUserData;
    if (Game::script && &Game::script->user != &anUserData) Game::script->user = userData;
}

bool User::Load() {
    if (!userData.loadSave) {
        Log::Warning("[User] Load(). Loading and saving has been disabled.");
        return false;
    }
    UserData record = Utils::LoadJSON<UserData>(userFilename, encrypt);
    if (!Utils::lastJSONLoadFileExisted) {
        Log::Warning("[User] Load(). There was no UserData. First play. We're saving a new file.");
        Save(true);
        return false;
    }
    if (record.version == "New") {
        Log::Warning(
            "[User] Load(). UserData was there but could not be loaded - it was either corrupt or "
            "tampered with. We're saving a new file.");
        // Has to come before Save, which writes a new profile under the same name.
        Preferences::KeepDamagedText(userFilename);
        Save(true);
        return false;
    }
    // A record from another version is either replaced by a new profile or carried on with,
    // depending on userOverwriteIfNew. The next successful Save stores it under the current
    // version.
    if (record.version == Game::details.version) {
        Log::Warning("[User] Load(). UserData loaded!");
    } else if (Game::details.userOverwriteIfNew) {
        Log::Error("[User] Load(). Version didn't match up so we're saving a clean UserData file!");
        Save(true);
        return false;
    } else {
        Log::Error(
            "[User] Load(). Version didn't match up, but we're loading and updating anyway. This means "
            "the game has been updated.");
    }
    // The record is repaired before the daily check reads it, and Store publishes it only after
    // both.
    record.Repair();
    record.progress.challenge = 0;
    CheckDailyChallenges(record);
    Store(record);
    return true;
}

UserData& User::New() {
    UserData record;
    // A run that must not touch the stored profile stays so after a new game.
    record.loadSave = userData.loadSave;
    record.LoadUserAchievementData("Default");
    SetupDefaultVehicles(record);
    SetupDailyChallenges(record);
    Store(record);
    return userData;
}

User::SaveTogether::~SaveTogether() {
    // Only the last holder to end writes, and only if a save was asked for. With two nested
    // holders and three calls to Save, the inner end takes holds from 2 to 1 and writes nothing;
    // the outer takes it to 0 and writes once.
    if (--holds > 0 || !savePutOff) return;
    savePutOff = false;
    Save();
}

bool User::Save(bool aNewSave) {
    // False here means put off, not failed. A new save is never put off.
    if (holds > 0 && !aNewSave) {
        savePutOff = true;
        return false;
    }
    if (!userData.loadSave) {
        Log::Info("[User] Save(). Loading and saving has been disabled.");
        return false;
    }
    // An ordinary save clears isNew, while New has just set it through SetupDailyChallenges, so a
    // new profile is stored with it on.
    if (aNewSave) {
        New();
    } else {
        progress.dailyChallengeData.isNew = false;
    }
    userData.version = Game::details.version;
    if (!Utils::SaveJSON(userFilename, userData, encrypt)) {
        Log::Error("[User] Save(). UserData could not be written; the stored one is kept.");
        return false;
    }
    Log::Info("[User] Save(). UserData saved!");
    return true;
}

void User::SetupDefaultVehicles(UserData& anUserData) {
    const UserVehicle main = anUserData.progress.vehicle;
    const std::string mainName = NameOf(main.vehicle);
    StoreVehicle(mainName,
                 NewVariant(Vehicles::Get(mainName), GetUserVehicleCount(mainName, anUserData) + 1, 1),
                 anUserData);
    for (const UserVehicle& slot : anUserData.progress.team) {
        if (slot == main) {
            Log::Warning(
                "[User] SetupDefaultVehicles(). Teammember is the same as main vehicle. Continue...");
            continue;
        }
        const std::string name = NameOf(slot.vehicle);
        const VehicleData data = Vehicles::Get(name);
        const int mod = GetUserVehicleCount(name, anUserData) + 1;
        // The skin follows the number but stops at the skin count: with two variants counted and
        // two skins, mod is 3 and the skin is min(3, 2) = 2.
        StoreVehicle(name, NewVariant(data, mod, std::min(mod, data.general.skins)), anUserData);
    }
}

void User::SetupDailyChallenges(UserData& anUserData) {
    UserDailyChallengeData& day = anUserData.progress.dailyChallengeData;
    day.isNew = true;
    day.date = UserDailyChallengeData::Today();
    anUserData.progress.dailyChallengeProgress.fill(UserChallengeProgress{});
}

void User::CheckDailyChallenges(UserData& anUserData) {
    // Compared for equality, so any other date resets the challenges, whether later or earlier.
    if (UserDailyChallengeData::Today() == anUserData.progress.dailyChallengeData.date) {
        Log::Error("[User] CheckDailyChallenges(). Same day - continue with the current DailyChallenges.");
        return;
    }
    Log::Error(
        "[User] CheckDailyChallenges(). A day has passed OR you cheated - but we're resetting the "
        "DailyChallenges.");
    SetupDailyChallenges(anUserData);
}

void User::SetupVehicle(const std::string& aVehicleName, UserData& anUserData) {
    // Numbered after the live profile's variants, as the garage pages count them.
    const int mod = GetUserVehicleCount(aVehicleName) + 1;
    // The skin is 1 whatever the number, unlike for the team slots in SetupDefaultVehicles.
    StoreVehicle(aVehicleName, NewVariant(Vehicles::Get(aVehicleName), mod, 1), anUserData);
}

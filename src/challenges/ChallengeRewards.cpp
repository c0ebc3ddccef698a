/*
 * Pays a won challenge into the player's profile and fills the results that the victory page
 * shows. Rewards first gathers the figures in currentChallengeResultsData, then adds them to the
 * profile, hands out vehicles, and only after the XP is in does it work out the level on which the
 * weapon unlocks depend. The progress record is marked near the end, because the prestige
 * achievement has to see its earlier state. The bonus fields are added to, not set, so the results
 * must be empty at the start, as Challenges::Create leaves them.
 */
#include <algorithm>
#include <limits>

#include "challenges/Achievements.h"
#include "challenges/Challenges.h"
#include "combat/weapons/Weapons.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "foundation/User.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

template <class T>
bool Holds(const std::vector<T>& aList, const T& aValue) {
    return std::find(aList.begin(), aList.end(), aValue) != aList.end();
}

// What the player's side earned on the road, and its best race time.
float CollectSideEarnings(ChallengeResultsData& aResults) {
    // Infinity lets the first timer replace it, and if no vehicle counts it stays above every
    // prestige limit.
    float best = std::numeric_limits<float>::infinity();
    // The loop walks its own copy of the list, so a change to allVehicles meanwhile cannot upset
    // the iteration.
    const Vehicles::List vehicles = Vehicles::allVehicles;
    for (const Handle<VehicleScript>& vehicle : vehicles) {
        if (!vehicle || vehicle->data.isAI) continue;
        User::AddWin(vehicle->data.key);
        aResults.bonusMoney += vehicle->race.money;
        aResults.bonusXP += vehicle->race.XP;
        best = std::min(best, vehicle->race.timer);
    }
    return best;
}

void CountTypeAchievements(const ChallengeData& aChallenge) {
    switch (aChallenge.challengeType) {
        case ChallengeTypes::Boss: Achievements::UpdateAchievement("BOSS BUSTER"); break;
        case ChallengeTypes::Team: Achievements::UpdateAchievement("TAG TEAM"); break;
        case ChallengeTypes::Battle: {
            Achievements::UpdateAchievement("SPEED DEMON");
            const Handle<VehicleScript> current = Vehicles::currentVehicle;
            // The profile keeps the index of each battle won without weapons, so repeating the
            // same challenge does not count again. Daily runs are left out.
            std::vector<int>& dareDevils = User::progress.dareDevilChallenges;
            if (current && !current->weapons.HasWeapons() && !aChallenge.isDaily &&
                !Holds(dareDevils, aChallenge.index)) {
                dareDevils.push_back(aChallenge.index);
                Achievements::UpdateAchievement("DAREDEVIL");
            }
            break;
        }
        default: break;
    }
}

void UnlockWeaponsUpTo(int aLevel, ChallengeResultsData& aResults) {
    UserProgressData& progress = User::progress;
    for (const std::string& weapon : Weapons::GetUnlockedWeapons(aLevel)) {
        // Weapons of lower levels may be in the list as well; skipping the owned ones keeps the
        // results page to what is new.
        if (Holds(progress.unlockedWeapons, weapon)) continue;
        progress.unlockedWeapons.push_back(weapon);
        progress.newWeapons.push_back(weapon);
        aResults.weapons.push_back(weapon);
        Achievements::UpdateAchievement("MASTER BLASTER");
    }
}

}  // namespace

void Challenges::Rewards() {
    const ChallengeData& challenge = currentChallengeData;
    ChallengeResultsData& results = currentChallengeResultsData;
    UserProgressData& profile = User::progress;
    // The win's stars are already set, and an achievement that it completes saves at once: held together, the
    // win reaches the disk with all of its pay or not at all.
    const User::SaveTogether together;
    // Without a record of its own (an index the profile has no slot for) the run still pays and saves.
    UserChallengeProgress* record = GetUserProgress();
    if (!record) Log::Error("[Challenges] Rewards(). No progress record for challenge {}", challenge.index);

    const float best = CollectSideEarnings(results);
    // A daily run doubles XP but not money: an award of 100 XP with 30 bonus XP pays 200 + 60 =
    // 260.
    const int xpFactor = challenge.isDaily ? 2 : 1;
    results.XP = challenge.awards.XP * xpFactor;
    results.prizeMoney = challenge.awards.money;

    if (challenge.awards.challenge > 0 && !Holds(profile.challenges, challenge.awards.challenge)) {
        results.challenges.push_back(challenge.awards.challenge);
        Achievements::UpdateAchievement("ROAD AHEAD");
    }
    if (!challenge.awards.vehicle.empty()) results.vehicles.push_back(challenge.awards.vehicle);
    results.hiddenPackage = record && record->hiddenPackage;

    // The limit is in milliseconds and the timer in seconds: a prestigeTime of 90000 is met by
    // 90.0 exactly and missed by 90.1.
    const bool prestige = best <= static_cast<float>(challenge.prestigeTime) / 1000.0f;
    if (prestige) {
        results.prestigeMoney = challenge.awardsPrestige.money;
        // Counts the first prestige win only, so it must read the flag before the record is
        // updated below.
        if (record && !record->prestige) Achievements::UpdateAchievement("GOING PRESTIGE");
    }
    CountTypeAchievements(challenge);

    profile.money += results.bonusMoney + results.prizeMoney + results.prestigeMoney;
    results.bonusXP *= xpFactor;
    profile.XP += results.XP + results.bonusXP;
    for (const int unlocked : results.challenges)
        if (!Holds(profile.challenges, unlocked)) profile.challenges.push_back(unlocked);
    for (const std::string& name : results.vehicles) {
        // A name that matches no car is logged and skipped; the rest of the pay still goes
        // through.
        if (const auto car = ParseEnum<Vehicles::Cars>(name))
            Vehicles::Reward(*car);
        else
            Log::Error("[Challenges] Rewards(). No vehicle is called {}", name);
    }

    const int level = User::CalculateLevel();
    if (level != profile.level) {
        results.levelUp = true;
        results.newLevel = level;
        User::SetLevel(level);
    }
    if (results.levelUp) UnlockWeaponsUpTo(level, results);

    if (record) {
        record->cleared = true;
        // A slower win later on does not take away a prestige already earned.
        record->prestige = record->prestige || prestige;
    }
    User::Save();
}

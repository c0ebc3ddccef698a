/*
 * Builds challenge records from the data file, keeps each campaign challenge's stars in the
 * preferences, and judges when a race, a team battle or a boss fight is over. The judging methods
 * leave their verdict in the progress record's state, which Challenges::EndChallenge reads to
 * decide on rewards. They take the time left and the challenge's number from
 * Challenges::currentChallengeData, so that must describe the running challenge.
 */
#include <algorithm>
#include <string>

#include "challenges/Challenges.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// Part of the saved keys, such as challenger_star12 for challenge 12; with another text, stars
// already stored would no longer be found.
constexpr std::string_view starKey = "challenger_star";

std::string StarKey(int aChallengeNumber) {
    return std::string(starKey) + std::to_string(aChallengeNumber);
}

// Only a won campaign challenge stores its stars; a daily never does.
void StoreStars(int aStars) {
    if (!Challenges::currentChallengeData.isDaily)
        Challenges::SetStars(Challenges::currentChallengeData.index, aStars);
}

}  // namespace

void ChallengeData::Initialize() {
    challengeState = ChallengeStates::Cinematic;
    // A defaultTime of 90000 becomes 90 seconds. UpdateBossTimer counts this value down, while the
    // source value keeps the full limit.
    defaultTimeAsSeconds = static_cast<float>(defaultTime) / 1000.0f;
    sourceDefaultTimeAsSeconds = defaultTimeAsSeconds;
}

ChallengeData Challenges::GetChallengeData(int aChallengeNumber) {
    const Dictionary& entry = Data::challenges.At("Challenge" + std::to_string(aChallengeNumber)).d();
    ChallengeData challenge = Utils::ParseDictionaryToClass(entry, ChallengeData{});
    challenge.Initialize();
    // Set after parsing, so the number asked for replaces whatever index the entry gave.
    challenge.index = aChallengeNumber;
    return challenge;
}

ChallengeData Challenges::GetDailyChallengeData(int aChallengeNumber, std::string_view aShortDate) {
    // The day is the text before the first slash: "7/..." with challenge number 2 gives the key
    // DailyChallenge7_2. Without a slash the whole text is used.
    const std::string_view day = aShortDate.substr(0, aShortDate.find('/'));
    const std::string key = "DailyChallenge" + std::string(day) + "_" + std::to_string(aChallengeNumber);
    ChallengeData challenge = Utils::ParseDictionaryToClass(Data::challenges.At(key).d(), ChallengeData{});
    challenge.isDaily = true;
    challenge.Initialize();
    challenge.index = aChallengeNumber;
    return challenge;
}

int Challenges::GetStars(int aChallengeNumber) {
    return Preferences::GetInt(StarKey(aChallengeNumber), 0);
}

void Challenges::SetStars(int aChallengeNumber, int aStars) {
    Preferences::SetInt(StarKey(aChallengeNumber), aStars);
}

// Points into the user's progress, so writes change the profile. Null when the index has no
// record, which callers must test for.
UserChallengeProgress* Challenges::GetUserProgress() {
    const ChallengeData& challenge = currentChallengeData;
    if (challenge.isDaily) {
        auto& slots = User::progress.dailyChallengeProgress;
        // Daily challenges count from 1 and their slots from 0; campaign records below are found
        // by the index itself.
        const int slot = challenge.index - 1;
        if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
        return &slots[static_cast<size_t>(slot)];
    }
    auto& records = User::progress.challengeProgress;
    if (challenge.index < 0 || challenge.index >= static_cast<int>(records.size())) return nullptr;
    return &records[static_cast<size_t>(challenge.index)];
}

// Waits for the whole of the player's side, team mates included, unless all the AI vehicles finish
// before that.
bool ChallengeProgressData::IsBattleOver() {
    // A race that put nobody of the player's side on the grid has nobody to wait for; it is not decided here.
    finished = playersBuilt > 0 && playersFinished == playersBuilt;
    if (finished) {
        // The race page refreshes the order only while it is open, and a steered special closes it.
        Vehicles::UpdatePositions();
        const Handle<VehicleScript> current = Vehicles::currentVehicle;
        // With no current vehicle, 99 falls outside the first three places and gives a defeat.
        const int position = current ? current->race.position : 99;
        if (position < 4) {
            state = States::Victory;
            // First place stores 3 stars, second 2 and third 1.
            StoreStars(4 - position);
        } else {
            state = States::Defeat;
        }
    } else if (AIBuilt > 0 && AIFinished == AIBuilt) {
        finished = true;
        state = States::Defeat;
    }
    return finished;
}

bool ChallengeProgressData::IsTeamBattleOver(int aMaxTakeDowns) {
    // Tested before the AI's count, so the player's side wins if both stand at the limit.
    if (playersTakeDowns == aMaxTakeDowns) {
        finished = true;
        state = States::Victory;
        StoreStars(3);
        return true;
    }
    if (AITakeDowns == aMaxTakeDowns) {
        finished = true;
        state = States::Defeat;
        return true;
    }
    return false;
}

void ChallengeProgressData::UpdateBossTimer() {
    float& left = Challenges::currentChallengeData.defaultTimeAsSeconds;
    // The clamp makes the time end at exactly 0, which the equality tests here and in
    // IsBossBattleOver rely on: 0.010 left less a step of 0.016 gives 0, not -0.006.
    left = std::max(0.0f, left - Time::Delta());
    if (left == 0.0f) {
        state = States::Defeat;
        Challenges::EndChallenge();
    }
}

bool ChallengeProgressData::IsBossBattleOver() {
    const float left = Challenges::currentChallengeData.defaultTimeAsSeconds;
    // Before any AI vehicle is built both counts are 0 and the fight reads as over, so ask only
    // after building.
    finished = AIDestroyed == AIBuilt || left == 0.0f;
    if (!finished) return false;
    // Time is judged first: a boss destroyed with nothing left on the clock is still a defeat.
    if (left <= 0.0f) {
        state = States::Defeat;
        return true;
    }
    state = States::Victory;
    StoreStars(3);
    return true;
}

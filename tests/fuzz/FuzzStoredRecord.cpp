// Feeds arbitrary text to the reader of the player's stored records, as the settings and profile owners read
// them, and checks what the game relies on afterwards: the reader never crashes, a repaired profile indexes
// safely, and what is written back reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "foundation/Data.h"
#include "foundation/profile/UserData.h"
#include "foundation/settings/SettingsData.h"

namespace {

void Require(bool aHolds) {
    if (!aHolds) std::abort();
}

bool IsChallenge(int aNumber) {
    return aNumber >= 0 && aNumber < UserProgressData::challengeCount;
}

void CheckRepaired(const SettingsData& aSettings) {
    Require(aSettings.audio.MusicVolume >= 0.0f && aSettings.audio.MusicVolume <= 1.0f);
    Require(aSettings.audio.SoundEffectsVolume >= 0.0f && aSettings.audio.SoundEffectsVolume <= 1.0f);
}

void CheckRepaired(const UserData& aProfile) {
    const UserProgressData& p = aProfile.progress;
    Require(p.level >= 1 && p.level <= Data::levelCount);
    Require(IsChallenge(p.challenge) && IsChallenge(p.lastSelectedChallenge));
    Require(!p.challenges.empty() && std::ranges::all_of(p.challenges, IsChallenge));
    Require(std::ranges::all_of(p.dareDevilChallenges, IsChallenge));
    Require(p.dailyChallenge >= 1 && p.dailyChallenge <= UserProgressData::dailyChallengeCount);
    Require(p.vehicle.mod >= 1 &&
            std::ranges::all_of(p.team, [](const UserVehicle& v) { return v.mod >= 1; }));
    for (const UserVehicles& owned : aProfile.vehicles) {
        for (const UserVehicleData& variant : owned.mods) Require(variant.mod >= 1 && variant.skin >= 1);
    }
}

template <class Record>
void Check(std::string_view aText) {
    Record record{};
    std::vector<std::string> problems;
    try {
        JsonReader(problems).ReadText(aText, TypeOf<Record>(), &record);
    } catch (const Error&) {
        return;  // not a record at all: the owner starts from the defaults
    }
    record.Repair();
    CheckRepaired(record);
    const std::string written = ToJson(record);
    Require(ToJson(FromJson<Record>(written)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
    static const bool quiet = [] {
        Log::SetThreshold(Log::Level::Error);
        Log::SetSink([](Log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
    Check<SettingsData>(text);
    Check<UserData>(text);
    return 0;
}

/*
 * Turns the campaign and daily recipes into one block of section text, all within a single job.
 * Campaign challenges are layered, completed and written first, and the finished entries are kept.
 * Each daily then starts from the kept challenge of its type and track and borrows the opponents
 * from that of a rival track. WriteDataPart hands over the text at the end.
 */
#include "bake/data/ChallengeEntries.h"

#include <fmt/format.h>

#include "bake/core/Plan.h"
#include "bake/data/DataFamily.h"
#include "bake/data/DataText.h"
#include "bake/recipe/Templates.h"
#include "engine/base/Error.h"

namespace bake {
namespace {

// Challenge 1 gets an award that opens challenge 2, and so on until 36 opens 37. A recipe that
// names its own "challenge" award keeps it.
constexpr int lastCampaignIndex = 36;

// What a daily takes from the campaign challenge of its rival track: the opponents and the difficulty.
constexpr std::string_view rivalKeys[] = {"aiVehicles", "aiCount", "aiSpeedMultiplier", "aiHealthMultiplier",
                                          "playerDamageMultiplier"};

// Later layers replace whole keys of earlier ones.
Json Layered(std::initializer_list<const Json*> someLayers) {
    // Null and non-object layers are skipped. Replacement is not deep: awards of {"money": 5} over
    // {"money": 1, "vehicle": "x"} leave only the money of 5.
    Json entry = Json::object();
    for (const Json* layer : someLayers)
        if (layer && layer->is_object())
            for (const auto& [key, value] : layer->items()) entry[key] = value;
    return entry;
}

// The rules that every entry obeys, so that no recipe has to repeat them.
void Complete(Json& anEntry, const Json& someTrackNames) {
    const int track = anEntry.value("trackNumber", 0);
    if (!anEntry.contains("trackName") && track >= 0 && track < static_cast<int>(someTrackNames.size()))
        anEntry["trackName"] = someTrackNames[static_cast<size_t>(track)];
    // The vehicles come before the count, which defaults to the length of their list: three
    // vehicles without "aiCount" give 3, and no vehicles give 0.
    if (!anEntry.contains("aiVehicles")) anEntry["aiVehicles"] = Json::array();
    if (!anEntry.contains("aiCount")) anEntry["aiCount"] = anEntry["aiVehicles"].size();
    if (!anEntry.contains("awards")) anEntry["awards"] = {{"money", 0}};
    if (!anEntry.contains("awardsPrestige")) anEntry["awardsPrestige"] = {{"money", 0}};
}

// The first match wins. The result refers into the list, so the list must not grow while it is in
// use.
const Json& CampaignChallenge(const std::vector<Json>& someChallenges, const std::string& aType, int aTrack) {
    for (const Json& challenge : someChallenges)
        if (challenge.value("challengeType", "") == aType && challenge.value("trackNumber", -1) == aTrack)
            return challenge;
    Raise("challenges/Dailies.json: the campaign has no {} challenge on track {}", aType, aTrack);
}

void WriteEntry(std::string& aText, const std::string& aKey, const Json& anEntry) {
    aText += fmt::format("{} {}\n", aKey, DataText(anEntry));
}

void BakeChallengeEntries(Job& aJob) {
    const Json campaign = Templates::Expand(aJob, "challenges/Campaign.json");
    const Json dailies = Templates::Expand(aJob, "challenges/Dailies.json");
    const Json& names = campaign.at("trackNames");
    const Json& types = campaign.at("types");
    // A challenge without a type counts as "Menu". A type that the recipe does not list gives
    // null, which Layered skips.
    const auto typeLayer = [&](const Json& aChallenge) -> const Json* {
        const std::string type = aChallenge.value("challengeType", "Menu");
        return types.contains(type) ? &types.at(type) : nullptr;
    };

    std::string text = "ChallengeData_Begin\n";
    std::vector<Json> built;
    const Json& challenges = campaign.at("challenges");
    for (size_t index = 0; index < challenges.size(); ++index) {
        Json entry = Layered({&campaign.at("common"), typeLayer(challenges[index]), &challenges[index]});
        // This goes before the unlock award: if that were set first, "awards" would exist already
        // and miss its default money of 0.
        Complete(entry, names);
        // Each campaign win opens the next challenge, up to the finale.
        if (index >= 1 && index <= lastCampaignIndex && !entry["awards"].contains("challenge"))
            entry["awards"]["challenge"] = index + 1;
        WriteEntry(text, fmt::format("Challenge{}", index), entry);
        built.push_back(std::move(entry));
    }

    const Json& slots = dailies.at("slots");
    const Json& days = dailies.at("days");
    for (size_t day = 0; day < days.size(); ++day) {
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const std::string type = slots[slot].at("challengeType");
            const int track = days[day].at("tracks")[slot];
            const Json& home = CampaignChallenge(built, type, track);
            const Json& rival = CampaignChallenge(built, type, days[day].at("rivals")[slot]);
            // The home challenge is the lowest layer, so the daily inherits each key that neither
            // the common part nor the slot replaces. The rival's keys are copied afterwards and
            // win even over the slot's.
            Json entry = Layered({&home, &dailies.at("common"), &slots[slot]});
            for (const std::string_view key : rivalKeys)
                if (rival.contains(key)) entry[std::string(key)] = rival.at(std::string(key));
            // The inherited name may be one that the home recipe set itself. Without it, Complete
            // looks the name up by track number.
            entry.erase("trackName");
            Complete(entry, names);
            // The home challenge's vehicle and unlock must not be won again here. Only the last
            // slot of a day gives a vehicle, and only if that day names one.
            entry["awards"].erase("vehicle");
            entry["awards"].erase("challenge");
            if (slot + 1 == slots.size() && days[day].contains("vehicle"))
                entry["awards"]["vehicle"] = days[day].at("vehicle");
            // Both numbers count from 1, so the first day's third slot becomes
            // "DailyChallenge1_3".
            WriteEntry(text, fmt::format("DailyChallenge{}_{}", day + 1, slot + 1), entry);
        }
    }
    text += "ChallengeData_End\n";
    WriteDataPart(aJob, "ChallengeData", "Challenges", text);
}

}  // namespace

void PlanChallengeEntries(Plan& aPlan) {
    aPlan.Add("challenges", BakeChallengeEntries);
}

}  // namespace bake

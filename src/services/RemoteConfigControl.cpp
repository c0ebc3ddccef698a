/*
 * Keeps the game's remotely set values, with a copy in the preferences for the next start. The
 * steps run strictly in turn, each begun by the success of the one before: check dependencies,
 * load the cached values, hand them over as defaults, fetch, activate, copy into the fields and
 * save. A step that fails logs it and ends the chain, leaving the fields as they are. The service
 * answers through callbacks, which do nothing if this object has gone.
 */
#include "services/RemoteConfigControl.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/platform/Preferences.h"
#include "foundation/developer/Debug.h"
#include "services/ServiceBackEnds.h"

namespace {

using Dependencies = RemoteValues::Dependencies;
using Outcomes = RemoteValues::Outcomes;

const char* DependencyName(Dependencies aStatus) {
    switch (aStatus) {
        case Dependencies::Available: return "Available";
        case Dependencies::Disabled: return "Disabled";
        case Dependencies::Missing: return "Missing";
        case Dependencies::Outdated: return "Outdated";
    }
    // Reached only by a value outside the enumeration; a new enumerator needs its own case above.
    return "Unknown";
}

// Truncated toward zero, as long as the result is a 32-bit number.
void TakeWhole(double aValue, int& aField) {
    // A refused value leaves the field alone, so the cached number survives a bad remote one. NaN
    // is caught here, because it would pass both range comparisons below.
    if (!std::isfinite(aValue)) return;
    const double whole = std::trunc(aValue);
    // Converting a double that does not fit in an int is undefined, so the range is checked first.
    // The fraction is already gone: 2147483647.9 is accepted as 2147483647, and -1.9 becomes -1.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return;
    aField = static_cast<int>(whole);
}

void TakeFloat(double aValue, float& aField) {
    // The same rule for floats: 1e39 is finite as a double but beyond the range of a float, so it
    // is refused.
    if (!std::isfinite(aValue) || std::abs(aValue) > std::numeric_limits<float>::max()) return;
    aField = static_cast<float>(aValue);
}

}  // namespace

void RemoteConfigControl::OnStart() {
    instance = this;
    const Handle<RemoteConfigControl> self = this;
    RemoteValueService().CheckDependencies([self](Dependencies aStatus) {
        if (!self) return;
        // Anything but Available ends the chain here, before LoadData and the fetch.
        if (aStatus != Dependencies::Available) {
            Debug::LogError(fmt::format("Could not resolve all remote configuration dependencies: {}",
                                        DependencyName(aStatus)));
            return;
        }
        self->InitializeRemoteConfig();
    });
}

// The second arguments apply until a first save: ads_time 10, force_ads 1, the other whole numbers
// 0 and the three ai factors 1. The keys must match those in SaveData, or a saved value is not
// found again.
void RemoteConfigControl::LoadData() {
    ads_time = Preferences::GetInt("remote_ads_time", 10);
    force_ads = Preferences::GetInt("remote_force_ads", 1);
    banner = Preferences::GetInt("remote_banner", 0);
    inter_levelselect = Preferences::GetInt("remote_inter_levelselect", 0);
    inter_pause = Preferences::GetInt("remote_inter_pause", 0);
    inter_lose = Preferences::GetInt("remote_inter_lose", 0);
    inter_win = Preferences::GetInt("remote_inter_win", 0);
    inter_race = Preferences::GetInt("remote_inter_race", 0);
    test_ads = Preferences::GetInt("remote_test_ads", 0);
    ai_speed = Preferences::GetFloat("remote_ai_speed", 1.0f);
    ai_health = Preferences::GetFloat("remote_ai_health", 1.0f);
    ai_damage = Preferences::GetFloat("remote_ai_damage", 1.0f);
}

void RemoteConfigControl::SaveData() {
    Preferences::SetInt("remote_ads_time", ads_time);
    Preferences::SetInt("remote_force_ads", force_ads);
    Preferences::SetInt("remote_banner", banner);
    Preferences::SetInt("remote_inter_levelselect", inter_levelselect);
    Preferences::SetInt("remote_inter_pause", inter_pause);
    Preferences::SetInt("remote_inter_lose", inter_lose);
    Preferences::SetInt("remote_inter_win", inter_win);
    Preferences::SetInt("remote_inter_race", inter_race);
    Preferences::SetInt("remote_test_ads", test_ads);
    Preferences::SetFloat("remote_ai_speed", ai_speed);
    Preferences::SetFloat("remote_ai_health", ai_health);
    Preferences::SetFloat("remote_ai_damage", ai_damage);
    // Comes after all the setters, so that one flush covers the whole set.
    Preferences::Flush();
}

void RemoteConfigControl::InitializeRemoteConfig() {
    // Must come before the defaults are built, because they are made from the fields. The last
    // known values thus become the service's defaults.
    LoadData();
    // These names are the remote ones and must match RefrectProperties. ai_damage goes by
    // "player_damage" here, but by "remote_ai_damage" in the preferences.
    RemoteValues::Values defaults{
        {"ads_time", ads_time},       {"force_ads", force_ads},
        {"banner", banner},           {"inter_levelselect", inter_levelselect},
        {"inter_lose", inter_lose},   {"inter_pause", inter_pause},
        {"inter_race", inter_race},   {"inter_win", inter_win},
        {"test_ads", test_ads},       {"ai_speed", ai_speed},
        {"player_damage", ai_damage}, {"ai_health", ai_health},
    };
    const Handle<RemoteConfigControl> self = this;
    RemoteValueService().SetDefaults(std::move(defaults), [self](Outcomes anOutcome) {
        if (!self) return;
        if (anOutcome != Outcomes::Completed) {
            Debug::LogError("RemoteConfig could not take its defaults; the cached values stay.");
            return;
        }
        Debug::Log("RemoteConfig configured and ready!");
        // Fetching waits until the defaults are accepted.
        self->FetchDataAsync();
    });
}

void RemoteConfigControl::FetchDataAsync() {
    Debug::Log("Fetching data...");
    const Handle<RemoteConfigControl> self = this;
    RemoteValueService().Fetch([self](Outcomes anOutcome) {
        if (self) self->FetchComplete(anOutcome);
    });
}

void RemoteConfigControl::FetchComplete(RemoteValues::Outcomes fetchTask) {
    // The outcome is only logged; what happens next depends on the status in Info below.
    switch (fetchTask) {
        case Outcomes::Canceled: Debug::Log("Fetch canceled."); break;
        case Outcomes::Faulted: Debug::Log("Fetch encountered an error."); break;
        case Outcomes::Completed: Debug::Log("Fetch completed successfully!"); break;
    }
    const RemoteValues::FetchInfo info = RemoteValueService().Info();
    switch (info.status) {
        // The only status that leads on. After a failure or a pending fetch the fields keep their
        // values, and no new fetch is started from here.
        case RemoteValues::FetchStatuses::Success: ActivateFetchedValues(); break;
        // Only two reasons have a message; a failure for any other reason passes without one.
        case RemoteValues::FetchStatuses::Failure:
            if (info.failureReason == RemoteValues::FailureReasons::Throttled)
                Debug::Log("Fetch throttled until " + info.throttledUntil);
            else if (info.failureReason == RemoteValues::FailureReasons::Error)
                Debug::Log("Fetch failed for unknown reason");
            break;
        case RemoteValues::FetchStatuses::Pending: Debug::Log("Latest Fetch call still pending."); break;
    }
}

void RemoteConfigControl::ActivateFetchedValues() {
    const Handle<RemoteConfigControl> self = this;
    RemoteValueService().Activate([self](Outcomes anOutcome) {
        if (!self) return;
        if (anOutcome != Outcomes::Completed) {
            Debug::LogError("RemoteConfig could not activate the fetched values; the cached values stay.");
            return;
        }
        Debug::Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                               RemoteValueService().Info().fetchTime));
        // Reads the values only after activation has completed, so a failed activation changes
        // neither the fields nor the preferences.
        self->RefrectProperties();
    });
}

// Each value is taken or refused on its own, so one bad value does not hold back the rest. A
// remote ads_time of 30.7 is stored as 30, and the next start loads 30 and offers it as the
// default.
void RemoteConfigControl::RefrectProperties() {
    const RemoteValues& remote = RemoteValueService();
    TakeWhole(remote.GetValue("ads_time"), ads_time);
    TakeWhole(remote.GetValue("force_ads"), force_ads);
    TakeWhole(remote.GetValue("banner"), banner);
    TakeWhole(remote.GetValue("inter_win"), inter_win);
    TakeWhole(remote.GetValue("inter_race"), inter_race);
    TakeWhole(remote.GetValue("inter_pause"), inter_pause);
    TakeWhole(remote.GetValue("inter_lose"), inter_lose);
    TakeWhole(remote.GetValue("inter_levelselect"), inter_levelselect);
    TakeWhole(remote.GetValue("test_ads"), test_ads);
    TakeFloat(remote.GetValue("ai_health"), ai_health);
    TakeFloat(remote.GetValue("player_damage"), ai_damage);
    TakeFloat(remote.GetValue("ai_speed"), ai_speed);
    // Saved once all the fields are settled; a field whose remote value was refused is saved with
    // the value it already had.
    SaveData();
}

#pragma once

#include "engine/platform/services/RemoteValues.h"
#include "engine/scene/Behaviour.h"

// The values that the publisher can change without a new build. They are fetched once a run and cached in the
// preference store, so the next run starts from the last ones received. A failed fetch, set-up or activation
// leaves the loaded values and the cache as they were, and a remote number that is not finite or does not fit
// its field keeps that field's previous value.
class RemoteConfigControl final : public Behaviour {
public:
    void LoadData();
    void SaveData();
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(RemoteValues::Outcomes fetchTask);
    // Copies the service's values into the fields and caches them.
    void RefrectProperties();

    static inline Handle<RemoteConfigControl> instance;

    int ads_time = 20;  // seconds between two interstitials
    int force_ads = 1;
    int banner = 0;
    int inter_levelselect = 0;  // 0 keeps interstitials away from that place
    int inter_pause = 0;
    int inter_lose = 0;
    int inter_win = 0;
    int inter_race = 0;
    int test_ads = 0;
    float ai_speed = 1.0f;
    float ai_health = 1.0f;
    float ai_damage = 1.0f;  // of area damage to the player's side
    FIELDS(RemoteConfigControl, ads_time, force_ads, banner, inter_levelselect, inter_pause, inter_lose,
           inter_win, inter_race, test_ads, ai_speed, ai_health, ai_damage)

private:
    void OnStart() override;
    void ActivateFetchedValues();
};

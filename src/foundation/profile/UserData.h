#pragma once

#include <string>
#include <vector>

#include "challenges/AchievementData.h"
#include "foundation/profile/UserProgressData.h"

struct UserDetailsData {
    std::string id;
    std::string name = "Guest";  // also the name of the player's side in team battles
    std::string email = "guest@example.com";
    std::vector<std::string> newFeaturesSeen;
    FIELDS(UserDetailsData, id, name, email, newFeaturesSeen)

    // Only a feature that this build lists as new.
    void AddFeatureSeen(const std::string& aFeature);
    bool HasFeatureSeen(const std::string& aFeature) const;
};

// Part of the stored shape; nothing fills it.
struct UserGeoLocationData {
    std::string ip = "Unknown";
    std::string country_code = "Unknown";
    std::string country_name = "Unknown";
    std::string region_code = "Unknown";
    std::string region_name = "Unknown";
    std::string city = "Unknown";
    int zip_code = 0;
    std::string time_zone = "Unknown";
    float latitude = 0.0f;
    float longitude = 0.0f;
    int metro_code = 0;
    FIELDS(UserGeoLocationData, ip, country_code, country_name, region_code, region_name, city, zip_code,
           time_zone, latitude, longitude, metro_code)
};

struct UserAchievementData {
    std::string name = "Default";
    bool updateAchievements = true;
    bool achievementCompleteNotification = true;
    std::vector<AchievementData> achievementsList;
    FIELDS(UserAchievementData, name, updateAchievements, achievementCompleteNotification, achievementsList)
};

// The player's profile as it is stored; the field names are the JSON keys.
struct UserData {
    std::string version = "New";  // until the first save
    bool loadSave = true;
    bool allowGeoLocation = true;
    UserDetailsData details;
    UserGeoLocationData geoLocation;
    UserProgressData progress;
    std::vector<UserVehicles> vehicles;
    UserAchievementData achievements;
    FIELDS(UserData, version, loadSave, allowGeoLocation, details, geoLocation, progress, vehicles,
           achievements)

    // Takes the list stored as the name + "AchievementData"; "Default" is the one that ships with the game.
    void LoadUserAchievementData(const std::string& anAchievementData);
    static bool SaveUserAchievementData(const UserAchievementData& anUserAchievementData);

    // Puts the values of a loaded profile that the game could not index with back to their defaults, and
    // keeps everything else.
    void Repair();
};

#pragma once

#include <string>
#include <string_view>

#include "foundation/profile/UserData.h"

class VehicleScript;

// Owns the live player profile, keeps it in the preference store and offers the operations on it. Only Save
// writes to the store. An operation works on the live profile unless it is given another.
class User {
public:
    static constexpr std::string_view userFilename = "Profile";

    static inline UserData userData;
    static constexpr UserDetailsData& details = userData.details;
    static constexpr UserProgressData& progress = userData.progress;
    static constexpr std::vector<UserVehicles>& vehicles = userData.vehicles;
    static constexpr UserAchievementData& achievements = userData.achievements;
    static constexpr bool& loadSave = userData.loadSave;
    static constexpr bool& allowGeoLocation = userData.allowGeoLocation;
    static inline bool encrypt = true;  // the profile is always stored compact
    static inline bool initialized = false;

    // Storage

    // Loads the stored profile, unless the given one has `loadSave` off: that one then serves for the run.
    static UserData& Initialize(const UserData& anUserData);
    static void Store(const UserData& anUserData);
    // Whether a stored profile was taken; otherwise a new one was saved in its place.
    static bool Load();
    static UserData& New();
    // Whether the profile reached the disk. `aNewSave` starts a new one. While a SaveTogether lives a save
    // is put off to its end, and this is false.
    static bool Save(bool aNewSave = false);
    // Changes that belong together, such as a won challenge and its reward, reach the disk in one save at the
    // end of its life, or not at all: the saves asked for meanwhile are made there as one.
    class SaveTogether {
    public:
        SaveTogether() { ++holds; }
        ~SaveTogether();
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;
    };
    static void Delete() {}

    static void SetupDefaultVehicles(UserData& anUserData = userData);
    static void SetupDailyChallenges(UserData& anUserData = userData);
    // Sets up new ones on any other date than theirs.
    static void CheckDailyChallenges(UserData& anUserData = userData);

    // Money and experience

    static bool CanAfford(int anAmount, const UserData& anUserData = userData);
    // Never refuses, and does not save.
    static void UpdateMoney(int anAmount, UserData& anUserData = userData);

    static int XPToLevel(int xp);
    static int LevelToXP(int level);
    static int CalculateLevel(const UserData& anUserData = userData);
    static void SetLevel(int aLevel, UserData& anUserData = userData) { anUserData.progress.level = aLevel; }
    // At the top level nothing is required or remaining, and the rate is 1.
    static int XPToNextLevel(const UserData& anUserData = userData);
    static int XPRequire(int level = progress.level);
    static float XPToNextLevelRate(const UserData& anUserData = userData);

    // Vehicles and the team

    static int GetUserVehicleCount(std::string_view aVehicleName, const UserData& anUserData = userData);
    static void StoreVehicle(const std::string& aVehicleName, UserVehicleData anUserVehicleData,
                             UserData& anUserData = userData);
    // Adds one more variant, fitted out as the vehicle's data says.
    static void SetupVehicle(const std::string& aVehicleName, UserData& anUserData = userData);
    // None when it is not owned. The pointer lasts until a vehicle or variant is added.
    static UserVehicleData* GetUserVehicleData(std::string_view aVehicleName, int aMod,
                                               UserData& anUserData = userData);
    // Copies one of the player's live vehicles back into its variant.
    static void SaveVehicle(const VehicleScript& aVehicleScript, UserData& anUserData = userData);

    // From 1; the last slot's number also for a variant that is not on the team.
    static int GetTeamPosition(std::string_view aVehicleName, int aMod,
                               const UserData& anUserData = userData);
    static bool IsOnTeam(std::string_view aVehicleName, int aMod, const UserData& anUserData = userData);

    // Wins and marks

    // Every so many wins, some vehicles unlock another.
    static void AddWin(const std::string& aVehicleName, UserData& anUserData = userData);
    static bool SomethingNew(const UserData& anUserData = userData);
    // The newest challenge while it is still unopened, else the one selected last.
    static int GetLastChallengeIndex(const UserData& anUserData = userData);

private:
    static inline int holds = 0;            // SaveTogether scopes alive
    static inline bool savePutOff = false;  // asked for inside one of them
};

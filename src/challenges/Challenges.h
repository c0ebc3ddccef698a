#pragma once

#include <string>
#include <string_view>

#include "challenges/ChallengeData.h"
#include "challenges/ChallengeProgressData.h"
#include "challenges/ChallengeResultsData.h"
#include "engine/scene/Handle.h"

class ChallengeScript;
class SceneObject;
class VehicleScript;
struct TrackData;
struct UserChallengeProgress;

// The challenge that is being played, from its definition to its rewards. The garage is challenge 0 and is
// built like any other; the finale hands over to its own script once its vehicle stands.
class Challenges {
public:
    using Types = ChallengeTypes;
    using States = ChallengeStates;

    static void Initialize();

    // Each call reads a fresh record. A number that the data file lacks raises an error.
    static ChallengeData GetChallengeData(int aChallengeNumber);
    static ChallengeData GetDailyChallengeData(int aChallengeNumber, std::string_view aShortDate);
    // Of a campaign challenge's latest victory; 0 before the first.
    static int GetStars(int aChallengeNumber);
    static void SetStars(int aChallengeNumber, int aStars);
    // The profile's record of the current challenge, or none for an index that has no record.
    static UserChallengeProgress* GetUserProgress();

    // Abandons the present run and asks for the track. Build follows once that has loaded.
    static void Create(int aChallengeNumber);
    static void Create(ChallengeData aChallengeData);
    // The following campaign challenge, but never the finale.
    static void Next();
    static void Build(const TrackData& aTrackData);
    static void BuildDrones();
    static void Reset();

    static void StartChallengeCountDown();
    static void StartChallenge();
    static void StartWeaponsCountDown();
    static void EnableWeapons();

    static void VehicleFinished(VehicleScript& aVehicleScript);
    // The killer may be none.
    static void VehicleDestroyed(VehicleScript* aDestroyedByVehicleScript,
                                 VehicleScript& aDestroyedVehicleScript);
    static void EvaluateChallenge();
    static void EndChallenge();
    static void CheatEndChallengeVictory();
    static void CheatEndChallengeDefeat();
    // Pays a victory into the profile, fills the results and saves.
    static void Rewards();

    static inline ChallengeData currentChallengeData;
    static inline ChallengeData selectedChallengeData;  // the garage's choice for the next run
    static inline ChallengeProgressData currentChallengeProgressData;
    static inline ChallengeResultsData currentChallengeResultsData;
    static inline const TrackData* currentTrackData = nullptr;  // none while the track loads
    static inline Handle<SceneObject> parentObject;
    static inline Handle<ChallengeScript> challengeScript;
    static inline bool initialized = false;
    static inline std::string ambientSFX;
};

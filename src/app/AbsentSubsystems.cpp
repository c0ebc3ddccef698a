// Empty bodies for the calls that the start-up, the pause switch and the per-track managers make into the
// challenges, the interface and the services before those folders define them. With them the game links,
// starts and reaches its first screen, which stays empty. Each goes as soon as its folder defines the same
// function: the linker then names this file as the second definition.

#include "challenges/Achievements.h"
#include "challenges/ChallengeProgressData.h"
#include "challenges/Challenges.h"
#include "challenges/ChallengesComponents.h"
#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/garage/GarageMarkerScript.h"
#include "challenges/pickups/PickUps.h"
#include "interface/Interface.h"
#include "services/ServicesComponents.h"

void Challenges::Create(int /*aChallengeNumber*/) {}
void Challenges::Create(ChallengeData /*aChallengeData*/) {}
ChallengeData Challenges::GetChallengeData(int /*aChallengeNumber*/) {
    return {};
}

// A race that nobody judges: finishes and kills are not counted, and the developer keys end nothing.
void Challenges::VehicleFinished(VehicleScript& /*aVehicleScript*/) {}
void Challenges::VehicleDestroyed(VehicleScript* /*aDestroyedByVehicleScript*/,
                                  VehicleScript& /*aDestroyedVehicleScript*/) {}
void Challenges::EndChallenge() {}
void Challenges::CheatEndChallengeVictory() {}
void Challenges::CheatEndChallengeDefeat() {}
bool ChallengeProgressData::IsBossBattleOver() {
    return false;
}
void Achievements::UpdateAchievement(std::string_view /*anAchievementName*/, int /*anAmount*/) {}
void Challenge37Script::ResetVehicle() {}
void GarageMarkerScript::DeActivate() {}

void Destructibles::Initialize() {}
void Destructibles::Reset() {}
void PickUps::Initialize() {}
void PickUps::Reset() {}

// Scenery that cannot yet be hit: no damage reaches it and it never dies.
bool Breakable::Damage(const DamageData& /*aDamageData*/) {
    return false;
}
bool Breakable::Die(const DamageData& /*aDamageData*/) {
    return false;
}
void DestructibleScript::DestroyDestructible() {}
void DestructibleScript::OnFrame() {}
void DestructibleScript::OnContactBegin(const Contact& /*aContact*/) {}
void DestructibleScript::Explode() {}
Handle<DestructibleScript> Destructibles::GetClosestTargetAutoGuns(Vector3 /*aPosition*/,
                                                                   const SceneObject& /*aReferenceObject*/) {
    return nullptr;
}

// The garage's free roam, the loading page and the unlocks: the exits of the pause and results pages lead
// nowhere yet, and nothing is shown as unlocked.
void Interface::StartFreeRoam() {}
void Interface::EndFreeRoam() {}
void Interface::DestroyMarker() {}
void Interface::ShowLoading(int /*aChallengeIndex*/) {}
void Interface::ShowLoading() {}
void Interface::ShowUnlock(const std::string& /*anUnlockType*/, const std::string& /*anUnlockName*/) {}

void RegisterChallengesComponents() {}
void RegisterServicesComponents() {}

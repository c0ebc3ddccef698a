// Stand-ins for the definitions of neighbouring folders that the weapons and the vehicles call and that are
// not in the tree yet: the challenge's reports, the interface's pages and the breakable scenery. They are
// weak, so a real definition that the link takes in wins.
#include "challenges/Achievements.h"
#include "challenges/ChallengeProgressData.h"
#include "challenges/Challenges.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/garage/GarageMarkerScript.h"
#include "interface/Interface.h"

__attribute__((weak)) StatusData Interface::ShowStatus(const std::string& /*aStatus*/) {
    return {};
}
__attribute__((weak)) void Interface::ShowGamePanel() {}
__attribute__((weak)) void Interface::HideGamePanel() {}
__attribute__((weak)) void Interface::ShowGameModePanel() {}
__attribute__((weak)) void Interface::ShowSpecialWeaponHud(std::string_view /*aKey*/) {}
__attribute__((weak)) void Interface::HideSpecialWeaponHud(std::string_view /*aKey*/) {}
__attribute__((weak)) bool Interface::IsPanelActive(std::string_view /*aPanelName*/) {
    return false;
}
__attribute__((weak)) void Interface::CloseAll(std::string_view /*anExcludePanel*/) {}
__attribute__((weak)) void Interface::HideStatus() {}

__attribute__((weak)) void Challenges::VehicleFinished(VehicleScript& /*aVehicleScript*/) {}
__attribute__((weak)) void Challenges::VehicleDestroyed(VehicleScript* /*aDestroyedByVehicleScript*/,
                                                        VehicleScript& /*aDestroyedVehicleScript*/) {}
__attribute__((weak)) void Challenges::EndChallenge() {}
__attribute__((weak)) void Challenges::CheatEndChallengeVictory() {}
__attribute__((weak)) void Challenges::CheatEndChallengeDefeat() {}
__attribute__((weak)) bool ChallengeProgressData::IsBossBattleOver() {
    return false;
}
__attribute__((weak)) void Achievements::UpdateAchievement(std::string_view /*anAchievementName*/,
                                                           int /*anAmount*/) {}
__attribute__((weak)) void Challenge37Script::ResetVehicle() {}
__attribute__((weak)) void GarageMarkerScript::DeActivate() {}

__attribute__((weak)) Handle<DestructibleScript> Destructibles::GetClosestTargetAutoGuns(
    Vector3 /*aPosition*/, const SceneObject& /*aReferenceObject*/) {
    return nullptr;
}

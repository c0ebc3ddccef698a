// Empty bodies for the calls that the foundation, the vehicles and the weapons make into the challenges, the
// interface and the services before those folders define them, and the hooks that give those folders' classes
// their type information where another folder looks for them. With them the game links, starts and reaches
// its first screen, which stays empty. Each goes as soon as its folder defines the same function: the linker
// then names this file as the second definition.

#include "challenges/Achievements.h"
#include "challenges/ChallengeProgressData.h"
#include "challenges/Challenges.h"
#include "challenges/ChallengesComponents.h"
#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/pickups/PickUps.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "interface/PanelScript.h"
#include "interface/hud/GamePanelScript.h"
// The finale's script: a finale that never starts, and a car whose respawn tells nobody.
void Challenge37Script::Initialize() {}
void Challenge37Script::Reset() {}
void Challenge37Script::SetState(States /*aState*/) {}
void Challenge37Script::ResetVehicle() {}
void Challenge37Script::OnCreate() {}
void Challenge37Script::OnFrame() {}
void Challenge37Script::OnLateFrame() {}

StatusData Interface::ShowStatus(const StatusData& aStatusData) {
    return aStatusData;
}
StatusData Interface::GetStatusData(const std::string& aStatus) {
    StatusData status;
    status.name = aStatus;
    return status;
}
// The challenge's sequences go on without their pages, fades, plates and banners.
void Interface::QuickStart() {}
void Interface::ShowMainMenu(bool /*aShowTrackOutro*/) {}
void Interface::Fade(std::string_view /*aFadeName*/, FadeEndDelegate /*aDelegate*/) {}
void Interface::CountDown(int /*aSecond*/) {}
void Interface::WeaponsCountDown(int /*aSecond*/) {}
Handle<SceneObject> Interface::SetPanelActive(std::string_view /*aPanelName*/, bool /*aState*/) {
    return nullptr;
}
void Interface::ShowResultsVictory() {}
void Interface::ShowResultsFailed() {}
void Interface::ShowAchievement(int /*anId*/) {}
void Interface::ShowTrackIntro() {}
void Interface::SetBars(bool /*aState*/) {}
void Interface::EndFreeRoam() {}

void InterfaceScript::OnCreate() {}
void PanelScript::OnEnable() {}
void PanelScript::OnDisable() {}
void PanelScript::OnFrame() {}
void PanelScript::Initialize() {}
void PanelScript::ShutDown() {}
void PanelScript::StartSequence() {}
Routine PanelScript::Sequence() {
    co_return;
}
void PanelScript::SkipSequence() {}
void PanelScript::LogButton(const std::string& /*aButtonName*/) const {}
void GamePanelScript::OnFrame() {}
void GamePanelScript::OnLateFrame() {}
void GamePanelScript::InitializeSpecific() {}
void GamePanelScript::ShutDownSpecific() {}
Routine GamePanelScript::Sequence() {
    co_return;
}
void GamePanelScript::SkipSequence() {}


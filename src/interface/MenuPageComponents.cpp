/*
 * Fills the component registry with the menu pages' scripts and with the click handlers that the
 * page scenes refer to by string. The Add calls register the classes by type, and the AddHandler
 * calls tie a string to a member function. The class of that member function tells apart handlers
 * that share a string. Pages that act on their buttons in OnButton, such as
 * AchievementsPanelScript, need no handler here. The function has to run before a scene that names
 * these components or handlers is loaded.
 */
#include "interface/MenuPageComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "interface/achievements/AchievementPanelScript.h"
#include "interface/garage/ChallengeSelectButtons.h"
#include "interface/garage/ChallengeSelectPanelScript.h"
#include "interface/garage/TeamSelectPanelScript.h"
#include "interface/garage/UpgradeSelectPanelScript.h"
#include "interface/garage/VehicleSelectPanelScript.h"
#include "interface/garage/WeaponDragDrop.h"
#include "interface/garage/WeaponPickUp.h"
#include "interface/garage/WeaponSelectPanelScript.h"
#include "interface/garage/WeaponSlotPicker.h"
#include "interface/options/OptionsPanelScript.h"
#include "interface/small/HelpPanelScript.h"
#include "interface/small/NoticePanelScript.h"
#include "interface/small/QuitPanelScript.h"
#include "interface/unlocks/UnlocksPanelScript.h"

// Each handler below comes after the Add of its own class, though not always directly after it.
// Keep that order when adding a page, and add the class as well as its handlers.
void RegisterMenuPageComponents() {
    ComponentRegistry::Add<ChallengeSelectPanelScript, StageManager, DailyChallengeButton>();
    ComponentRegistry::AddHandler("OnBackClick", &ChallengeSelectPanelScript::OnBackClick);
    ComponentRegistry::AddHandler("OnDailyCashClick", &ChallengeSelectPanelScript::OnDailyCashClick);
    // The string and the method differ here: a scene says "OnStageClick" and StageManager::OnClick
    // runs. Renaming the method is harmless to the scenes, but changing the string is not.
    ComponentRegistry::AddHandler("OnStageClick", &StageManager::OnClick);
    ComponentRegistry::AddHandler("OnClickBt", &DailyChallengeButton::OnClickBt);
    ComponentRegistry::Add<UpgradeSelectPanelScript, UpgradeSkinRolloverScript, UnlocksPanelScript,
                           UnlockViewPanelScript, TeamSelectPanelScript>();
    ComponentRegistry::AddHandler("OnTeamClick", &TeamSelectPanelScript::OnTeamClick);
    // "OnBackClick" is registered for five classes in this function and "OnRaceClick" for two, so
    // neither string identifies a handler without its class.
    ComponentRegistry::AddHandler("OnBackClick", &TeamSelectPanelScript::OnBackClick);
    ComponentRegistry::AddHandler("OnRaceClick", &TeamSelectPanelScript::OnRaceClick);
    ComponentRegistry::Add<VehicleSelectPanelScript, VehicleLockedPanelScript, ButtonCar>();
    ComponentRegistry::AddHandler("OnNextCar", &VehicleSelectPanelScript::OnNextCar);
    ComponentRegistry::AddHandler("OnPreviousCar", &VehicleSelectPanelScript::OnPreviousCar);
    ComponentRegistry::AddHandler("NextMod", &VehicleSelectPanelScript::NextMod);
    ComponentRegistry::AddHandler("PreviousMod", &VehicleSelectPanelScript::PreviousMod);
    ComponentRegistry::AddHandler("OnRaceClick", &VehicleSelectPanelScript::OnRaceClick);
    ComponentRegistry::AddHandler("TestDriveClick", &VehicleSelectPanelScript::TestDriveClick);
    // The spelling is part of the name that scenes use, so correcting it here alone would cut off
    // the buttons that are bound to it.
    ComponentRegistry::AddHandler("OnVehicalClick", &VehicleSelectPanelScript::OnVehicalClick);
    ComponentRegistry::AddHandler("OnWeaponClick", &VehicleSelectPanelScript::OnWeaponClick);
    ComponentRegistry::AddHandler("OnBackClick", &VehicleSelectPanelScript::OnBackClick);
    ComponentRegistry::AddHandler("OnUnlockClick", &VehicleLockedPanelScript::OnUnlockClick);
    ComponentRegistry::AddHandler("OnUnlockAdsClick", &VehicleLockedPanelScript::OnUnlockAdsClick);
    ComponentRegistry::AddHandler("OnUnlockCarClick", &ButtonCar::OnUnlockCarClick);
    ComponentRegistry::Add<WeaponSelectPanelScript>();
    ComponentRegistry::AddHandler("OnBackClick", &WeaponSelectPanelScript::OnBackClick);
    ComponentRegistry::Add<MyWeaponButton, WeaponButtonScript, WeaponDragIconScript,
                           WeaponDropLocationIconScript, Weapon3DButtonScript>();
    ComponentRegistry::AddHandler("OnNextClick", &MyWeaponButton::OnNextClick);
    ComponentRegistry::AddHandler("OnBackClick", &MyWeaponButton::OnBackClick);
    ComponentRegistry::AddHandler("OnBuyClick", &MyWeaponButton::OnBuyClick);
    ComponentRegistry::AddHandler("OnClickUnlock", &MyWeaponButton::OnClickUnlock);
    // UnlocksPanelScript was added further up, together with the upgrade pages.
    ComponentRegistry::AddHandler("OnOkClick", &UnlocksPanelScript::OnOkClick);
    ComponentRegistry::Add<OptionsPanelScript, HelpPanelScript, DebugPanelScript, QuitPanelScript,
                           ConfirmationPanelScript, AchievementPanelScript, AchievementsPanelScript>();
    ComponentRegistry::AddHandler("OnQuitClick", &QuitPanelScript::OnQuitClick);
    ComponentRegistry::AddHandler("OnCancelClick", &QuitPanelScript::OnCancelClick);
    ComponentRegistry::AddHandler("OnYesClick", &ConfirmationPanelScript::OnYesClick);
    ComponentRegistry::Add<NoticePanelScript>();
    ComponentRegistry::AddHandler("OnNoticeOkClick", &NoticePanelScript::OnNoticeOkClick);
    // This is the other answer to OnYesClick of the same confirmation page, which was added before
    // the notice page.
    ComponentRegistry::AddHandler("OnNoClick", &ConfirmationPanelScript::OnNoClick);
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "interface/InterfaceScript.h"
#include "interface/MenuScenes.h"

class EventSystem;
class GarageMarkerScript;
class SpriteSheet;

// The facade through which the whole game opens pages, plays fades and shows messages. It acts on the first
// canvas that registered. Unless it says otherwise, an operation that shows pages first closes those that are
// open.
class Interface {
public:
    using MenuScenes = ::MenuScenes;

    enum class PauseTypes { FreeRoam, Challenge };
    using FadeEndDelegate = std::function<void()>;

    static void Register(InterfaceScript& aCanvas);

    // Pages, by name or path

    static Handle<SceneObject> SetPanelActive(std::string_view aPanelName, bool aState);
    static Handle<SceneObject> GetPanel(std::string_view aPanelName);
    static bool IsPanelActive(std::string_view aPanelName);
    // None unless its page is open.
    template <class T>
    static Handle<T> GetPanelScript() {
        return currentInterface->GetPanelScript<T>();
    }
    // "Debug" and "Notice" always stay open.
    static void CloseAll(std::string_view anExcludePanel = "None");

    // The callback runs when the fade has ended, or at once when another fade cuts it short.
    static void Fade(std::string_view aFadeName, FadeEndDelegate aDelegate = {});
    static void PlayKTweens(SceneObject& anObject) { InterfaceScript::PlayKTweens(anObject); }
    static void StopKTweens(SceneObject& anObject) { InterfaceScript::StopKTweens(anObject); }
    static bool GetVisibility();
    static void SetVisibility(bool aState);

    // Status messages

    static StatusData GetStatusData(const std::string& aStatus);
    static StatusData ShowStatus(const std::string& aStatus);
    static StatusData ShowStatus(const StatusData& aStatusData);
    static void HideStatus();
    static bool IsStatusVisible();

    // Over every page until the player closes it.
    static void ShowNotice(const std::string& aTitle, const std::string& aDetail);

    // Menus

    static void ShowPreloader();
    static void ShowAchievements();
    static void ShowOptions();
    static void ShowHelp();
    static void ShowQuit();
    static void ShowConfirmation();
    // The page builds the selected challenge, whatever the index.
    static void ShowLoading(int aChallengeIndex);
    static void ShowLoading();
    static void NewGame();

    // The garage: these also set up the car and the camera behind their pages.

    static void QuickStart();
    static void ShowMainMenu(bool aShowTrackOutro = false);
    static void PreShowChallengeSelect();
    static void ShowChallengeSelect();
    static void ShowTeamSelect();
    static void ShowVehicleSelect();
    static void ShowWeaponSelect();
    static void ShowUpgradeSelect();
    static void StartFreeRoam();
    static void EndFreeRoam();
    static void CreateMarker();
    static void DestroyMarker();
    static void ApplicationQuit();

    // A challenge

    static void ShowTrackIntro();
    static void ShowGamePanel();
    static void HideGamePanel();
    static void ShowPause(PauseTypes aPauseType);
    static void ShowResultsVictory();
    static void ShowPreCredits();
    static void ShowCredits();

    // These close nothing else.

    static void ShowGameModePanel();
    static void ShowSpecialWeaponHud(std::string_view aKey);
    static void HideSpecialWeaponHud(std::string_view aKey);
    static void CountDown(int aSecond);
    static void WeaponsCountDown(int aSecond);
    static void ShowResultsFailed();
    static void ShowAchievement(int anId);
    static void ShowUnlock(const std::string& anUnlockType, const std::string& anUnlockName);
    static void SetBars(bool aState);

    // The strip with money and level. These do nothing while it is closed.

    static void UpdateProgress();
    static void SetProgress(int aMoney, int anXP);
    static void SetProgress();
    static void AnimateProgress(bool aLevel, bool aMoney);

    static inline Handle<InterfaceScript> currentInterface;
    static inline std::vector<Handle<InterfaceScript>> allInterfaces;
    static inline bool initialized = false;
    static inline Handle<EventSystem> eventSystem;
    static inline Asset<SpriteSheet> menuSprites, menuSharedSprites, interfaceSprites,
        interfaceSpecialSprites, trackImageSprites, vehicleSprites, weaponSprites;

    static inline bool teamMode = false;
    static inline int teamMember = 0;  // the slot being edited, from 1
    static inline Handle<SceneObject> marker;
    static inline Handle<GarageMarkerScript> markerScript;

private:
    static void Initialize();
    static void ShowOnly(std::initializer_list<std::string_view> somePanels);
};

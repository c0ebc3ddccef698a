#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"
#include "interface/status/StatusData.h"

class Canvas;
class CountDownWeapons;
class FadePanelScript;
class GameInputs;
class NativeAdsUnit;
class StatusView;
class Texture;
struct Sprite;

// The canvas "_Interface". Its children are the pages: one is open while its object is active. It lists the
// pages that it opened itself, and shows one status message at a time. Closing the open pages leaves "Debug"
// and "Notice" open.
class InterfaceScript final : public Behaviour {
public:
    // A page that does not exist is a warning, and gives none or false.
    Handle<SceneObject> SetPanelActive(std::string_view aPanelName, bool aState);
    Handle<SceneObject> GetPanel(std::string_view aPanelName) const;
    bool IsPanelActive(std::string_view aPanelName) const;
    template <class T>
    Handle<T> GetPanelScript() const {
        return Object().GetInChildren<T>();
    }
    void CloseActivePanels(std::string_view anExcludePanel = "None");

    void ShowStatus(const StatusData& aStatusData);
    void HideStatus();

    // Restart or halt every tween on and below the object; playing also activates it.
    static void PlayKTweens(SceneObject& anObject);
    static void StopKTweens(SceneObject& anObject);

    void OnButton(const std::string& aButtonName);

    std::vector<std::string> activePanels;  // in opening order
    bool status = false;                    // a message is showing
    StatusData statusData;
    Handle<Canvas> canvas;
    Handle<FadePanelScript> fadePanelScript;

    Handle<CountDownWeapons> countDownWeapons;
    Handle<GameInputs> gameInput;
    Asset<Texture> lightRender, skyRender;         // what car paint reflects in the garage, and elsewhere
    std::vector<Asset<Sprite>> sprChallengeTypes;  // race, team battle, any other
    Handle<NativeAdsUnit> naMain, nafailed, naWin, naPause;
    Handle<StatusView> statusView;
    int noticeShown = 0;  // the serial of the last store problem told
    FIELDS(InterfaceScript, countDownWeapons, gameInput, lightRender, skyRender, sprChallengeTypes, naMain,
           nafailed, naWin, naPause, statusView)

private:
    void OnCreate() override;
    // Opens the page "Notice" for each new problem of the saved records.
    void OnFrame() override;
    Handle<SceneObject> FindPanel(std::string_view aPanelName, std::string_view anOperation) const;
};

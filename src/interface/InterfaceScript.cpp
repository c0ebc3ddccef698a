/*
 * Runs the pages of one canvas: it finds them by name, switches them on and off, and shows status
 * messages and notices. SetPanelActive keeps activePanels in step with the pages it opens and
 * closes, and CloseActivePanels works from that list. OnCreate registers the canvas with
 * Interface, whose static calls then arrive here.
 */
#include "interface/InterfaceScript.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/Audio.h"
#include "interface/Interface.h"
#include "interface/fades/FadePanelScript.h"
#include "interface/small/NoticePanelScript.h"
#include "interface/status/StatusView.h"
#include "interface/tweens/KTweener.h"

void InterfaceScript::OnCreate() {
    Log::Info("[InterfaceScript] Awake called.");
    activePanels.clear();
    // The fade script and the canvas are looked up before Register, because from then on the
    // facade may use them through this object.
    if (const Handle<SceneObject> fade = Object().Find("Fade"))
        fadePanelScript = fade->Get<FadePanelScript>();
    canvas = Object().Get<Canvas>();
    // The pages outlive every track, and so must the event system that works them.
    Object().SurviveSceneLoads();
    Interface::Register(*this);
    // This has to follow Register, since the first registration is what finds the event system.
    if (Interface::eventSystem) Interface::eventSystem->Object().SurviveSceneLoads();
}

void InterfaceScript::OnFrame() {
    const PreferenceTrouble trouble = Preferences::Trouble();
    // Each serial is handled once. It is stored before the page is opened, so a missing page is
    // not searched for and warned about again every frame.
    if (trouble.serial == noticeShown) return;
    noticeShown = trouble.serial;
    if (const Handle<SceneObject> page = SetPanelActive("Notice", true)) {
        if (const Handle<NoticePanelScript> notice = page->Get<NoticePanelScript>()) notice->Show(trouble);
    }
}

Handle<SceneObject> InterfaceScript::FindPanel(std::string_view aPanelName,
                                               std::string_view anOperation) const {
    const Handle<SceneObject> panel = Object().Find(aPanelName);
    if (!panel) {
        Log::Warning("[InterfaceScript] {}: {} cannot be found. Does it exist as a child of _Interface?",
                     anOperation, aPanelName);
    }
    return panel;
}

Handle<SceneObject> InterfaceScript::SetPanelActive(std::string_view aPanelName, bool aState) {
    const Handle<SceneObject> panel = FindPanel(aPanelName, "SetPanelActive");
    if (!panel) return nullptr;
    if (aState) {
        // A name is listed once however often the page is opened. Names are compared as text, so
        // close a page with the same name or path that opened it, or its entry stays.
        if (std::find(activePanels.begin(), activePanels.end(), aPanelName) == activePanels.end()) {
            activePanels.emplace_back(aPanelName);
        }
        panel->SetActive(true);
    } else {
        if (const auto listed = std::find(activePanels.begin(), activePanels.end(), aPanelName);
            listed != activePanels.end()) {
            activePanels.erase(listed);
        }
        // Runs even for a page that was not listed, so one switched on by other means can be
        // closed too.
        panel->SetActive(false);
    }
    return panel;
}

Handle<SceneObject> InterfaceScript::GetPanel(std::string_view aPanelName) const {
    return FindPanel(aPanelName, "GetPanel");
}

bool InterfaceScript::IsPanelActive(std::string_view aPanelName) const {
    const Handle<SceneObject> panel = FindPanel(aPanelName, "IsPanelActive");
    return panel && panel->IsActiveSelf();
}

void InterfaceScript::CloseActivePanels(std::string_view anExcludePanel) {
    // Works on a copy, because SetPanelActive erases from activePanels while the loop runs.
    const std::vector<std::string> open = activePanels;
    for (const std::string& name : open) {
        if (name != "Debug" && name != "Notice" && name != anExcludePanel) SetPanelActive(name, false);
    }
}

void InterfaceScript::ShowStatus(const StatusData& aStatusData) {
    // Only a strictly higher priority holds its place: with 5 showing, a 3 is dropped unless it
    // has overwrite set, and another 5 replaces it.
    if (status && statusData.priority > aStatusData.priority && !aStatusData.overwrite) return;
    SetPanelActive("Status", true);
    statusData = aStatusData;
    if (statusView) statusView->InitView(aStatusData);
    if (aStatusData.sound != "None") {
        // A sound with "PickUp" in its name plays from "Pickups/", others from "Interface/";
        // "None" is silent.
        const bool pickUp = aStatusData.sound.find("PickUp") != std::string::npos;
        Audio::PlaySFX((pickUp ? "Pickups/" : "Interface/") + aStatusData.sound);
    }
    // An older message's timer is left running: when it ends it hides whatever shows then.
    if (aStatusData.hold > 0.0f) CallAfter(aStatusData.hold, "HideStatus", [this] { HideStatus(); });
    status = true;
}

void InterfaceScript::HideStatus() {
    SetPanelActive("Status", false);
    // Cancels the pending timers as well, so hiding by hand leaves none behind to close a later
    // message early.
    CancelCalls("HideStatus");
    statusData = StatusData{};
    status = false;
}

void InterfaceScript::PlayKTweens(SceneObject& anObject) {
    anObject.SetActive(true);
    for (const Handle<KTweener>& tween : anObject.GetAllInChildren<KTweener>()) {
        // Switching off first gives a tween that is already enabled a fresh enable too.
        tween->SetEnabled(false);
        tween->SetEnabled(true);
    }
}

void InterfaceScript::StopKTweens(SceneObject& anObject) {
    for (const Handle<KTweener>& tween : anObject.GetAllInChildren<KTweener>()) {
        // The tween is put back to its beginning before it is switched off; the object itself
        // stays active.
        tween->ResetToBegin();
        tween->SetEnabled(false);
    }
}

// A press reported to the canvas itself is only logged.
void InterfaceScript::OnButton(const std::string& aButtonName) {
    Log::Info("Testing InputTriggerscript: {}", aButtonName);
}

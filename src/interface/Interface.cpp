/*
 * Forwards page, fade, visibility and status calls to one current canvas, kept in static state
 * that all callers share. The first Register call sets that state up and picks the canvas; until
 * then the forwarding calls do nothing and return null or false. Most menu operations go through
 * ShowOnly, which closes the open pages and then opens the named ones in order.
 */
#include "interface/Interface.h"

#include "challenges/Challenges.h"
#include "engine/base/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "interface/fades/FadePanelScript.h"
#include "interface/loading/LoadingPages.h"
#include "interface/small/NoticePanelScript.h"

// Registry and pages

void Interface::Register(InterfaceScript& aCanvas) {
    // Initialize must come before the canvas is added, because it clears the list and the current
    // canvas. Later canvases are listed too, but only the first becomes current.
    if (!initialized) Initialize();
    allInterfaces.emplace_back(&aCanvas);
    if (allInterfaces.size() == 1) currentInterface = &aCanvas;
}

void Interface::Initialize() {
    currentInterface = nullptr;
    allInterfaces.clear();
    // Without an object named "_EventSystem" the handle stays as it was, so its users test it
    // before use.
    if (const Handle<SceneObject> events = Scene::Find("_EventSystem"))
        eventSystem = events->Get<EventSystem>();
    // The sheet name is appended to a fixed folder: "Menu_Texture" loads
    // "Textures/2D/Menu_Texture".
    const auto sheet = [](std::string_view aName) {
        return Resources::Load<SpriteSheet>(std::string("Textures/2D/") + std::string(aName));
    };
    menuSprites = sheet("Menu_Texture");
    menuSharedSprites = sheet("MenuShared_Texture");
    interfaceSprites = sheet("Interface_Texture");
    interfaceSpecialSprites = sheet("InterfaceSpecial_Texture");
    trackImageSprites = sheet("TrackImages_Texture");
    vehicleSprites = sheet("VehicleIcons_Texture");
    weaponSprites = sheet("weaponIcons_Texture");
    initialized = true;
    Log::Info("[Interface] Available...");
}

Handle<SceneObject> Interface::SetPanelActive(std::string_view aPanelName, bool aState) {
    return currentInterface ? currentInterface->SetPanelActive(aPanelName, aState) : nullptr;
}

Handle<SceneObject> Interface::GetPanel(std::string_view aPanelName) {
    return currentInterface ? currentInterface->GetPanel(aPanelName) : nullptr;
}

bool Interface::IsPanelActive(std::string_view aPanelName) {
    return currentInterface && currentInterface->IsPanelActive(aPanelName);
}

void Interface::CloseAll(std::string_view anExcludePanel) {
    if (currentInterface) currentInterface->CloseActivePanels(anExcludePanel);
}

// Closing comes first, so a named page that was already open is switched off and on again. "Debug"
// and "Notice" survive, as CloseAll spares them.
void Interface::ShowOnly(std::initializer_list<std::string_view> somePanels) {
    CloseAll();
    for (const std::string_view panel : somePanels) SetPanelActive(panel, true);
}

void Interface::Fade(std::string_view aFadeName, FadeEndDelegate aDelegate) {
    // With no canvas or no fade script the delegate is dropped without being called, so a caller
    // must not count on it before a canvas has registered.
    if (currentInterface && currentInterface->fadePanelScript) {
        currentInterface->fadePanelScript->Fade(aFadeName, std::move(aDelegate));
    }
}

bool Interface::GetVisibility() {
    return currentInterface && currentInterface->canvas && currentInterface->canvas->IsEnabled();
}

// Switches the canvas itself and leaves the list of open pages alone, so the same pages are there
// when it is enabled again.
void Interface::SetVisibility(bool aState) {
    if (currentInterface && currentInterface->canvas) currentInterface->canvas->SetEnabled(aState);
}

// Status messages

StatusData Interface::GetStatusData(const std::string& aStatus) {
    // The name is filled in first because the record is handed to the parser as the starting
    // value; the fields come from the "Status" table entry of that name.
    StatusData record;
    record.name = aStatus;
    return Utils::ParseDictionaryToClass(Data::shared.At("Status").d().At(aStatus).d(), record);
}

StatusData Interface::ShowStatus(const std::string& aStatus) {
    return ShowStatus(GetStatusData(aStatus));
}

// Returns the data it was given even if the canvas turned the message down for its priority, so
// the result does not tell whether it is on screen.
StatusData Interface::ShowStatus(const StatusData& aStatusData) {
    if (currentInterface) currentInterface->ShowStatus(aStatusData);
    return aStatusData;
}

void Interface::HideStatus() {
    if (currentInterface) currentInterface->HideStatus();
}

bool Interface::IsStatusVisible() {
    return currentInterface && currentInterface->status;
}

// Menus that need no garage set-up

void Interface::ShowPreloader() {
    ShowOnly({"Preloader"});
}

void Interface::ShowAchievements() {
    ShowOnly({"Bars", "Achievements"});
}

void Interface::ShowOptions() {
    ShowOnly({"Bars", "Options"});
}

void Interface::ShowHelp() {
    ShowOnly({"Bars", "Help"});
}

void Interface::ShowQuit() {
    ShowOnly({"Quit"});
}

void Interface::ShowConfirmation() {
    ShowOnly({"Confirmation"});
}

void Interface::SetBars(bool aState) {
    SetPanelActive("Bars", aState);
}

void Interface::ShowNotice(const std::string& aTitle, const std::string& aDetail) {
    if (const Handle<SceneObject> page = SetPanelActive("Notice", true)) {
        if (const Handle<NoticePanelScript> notice = page->Get<NoticePanelScript>())
            notice->Show(aTitle, aDetail);
    }
}

void Interface::ShowLoading(int aChallengeIndex) {
    Log::Info("[Interface] Showloading received. ChallengeIndex: {}", aChallengeIndex);
    CloseAll();
    // GetPanel reaches the page without opening it, so the index is already stored when
    // SetPanelActive switches the page on.
    if (const Handle<SceneObject> page = GetPanel("Loading")) {
        if (const Handle<LoadingPanelScript> loading = page->Get<LoadingPanelScript>()) {
            loading->challengeIndex = aChallengeIndex;
        }
    }
    SetPanelActive("Loading", true);
}

// Uses the challenge stored in the player's progress as the index.
void Interface::ShowLoading() {
    ShowLoading(User::progress.challenge);
}

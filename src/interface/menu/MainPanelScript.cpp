/*
 * Drives the main menu's focus, clicks and typed word. Opening and closing the page also open and
 * close its ad view, and the sequence puts the focus on the start text shortly after. Each frame
 * then passes typed characters to the cheat check and moves the focus when the player changes
 * device. A click starts a fade and hands it the next page as a callback, so the page change is
 * left to the fade.
 */
#include "interface/menu/MainPanelScript.h"

#include "challenges/tracks/Tracks.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "foundation/kInput.h"
#include "interface/Interface.h"

void MainPanelScript::OnEnable() {
    PanelScript::OnEnable();
    currentAd.Open(Interface::currentInterface->naMain);
}

void MainPanelScript::OnDisable() {
    PanelScript::OnDisable();
    currentAd.Close();
}

void MainPanelScript::InitializeSpecific() {
    Audio::PlayMusic("Fifth");
}

Routine MainPanelScript::Sequence() {
    co_await Seconds(0.1f);
    FocusStart();
}

void MainPanelScript::FocusStart() {
    if (!Interface::eventSystem) return;
    Interface::eventSystem->Select(Object().FindDescendant("MainStartBtnText").Get());
}

void MainPanelScript::OnFrame() {
    if (Input::AnyKeyPressed()) TakeTypedText();
    if (kInput::controllerChanged && Interface::eventSystem) {
        const ControllerType device = kInput::lastActiveControllerType;
        // Joystick and keyboard work from a selected item, so the start text gets the focus again;
        // a change to another device clears the selection.
        if (device == ControllerType::Joystick || device == ControllerType::Keyboard) {
            FocusStart();
        } else {
            Interface::eventSystem->Select(nullptr);
        }
    }
}

// Letters gather in cheatText over many frames until a line break, which compares the whole line
// and then empties the buffer whether it matched or not.
void MainPanelScript::TakeTypedText() {
    const std::string& typed = Input::TypedText();
    for (const char letter : typed) {
        if (letter != '\n' && letter != '\r') {
            cheatText += letter;
            continue;
        }
        if (cheatText == Settings::gameSpecifics.CheatText) {
            Settings::gameSpecifics.SetCheats(true);
            Audio::PlaySFX("Interface/HorseWhipped");
            Log::Error("[MainPanelScript] Cheats ALLOWED!");
        }
        cheatText.clear();
    }
    // This comes after the loop, so it drops only the unfinished rest of a line: 15 characters in
    // one frame clear it, 14 do not.
    if (typed.size() > pasteLength) cheatText.clear();
}

void MainPanelScript::OnStartClick() {
    Interface::CloseAll();
    Tracks::DestroyTrackOutro();
    Tracks::SetUpToGarage();
    Interface::Fade("GarageIn", [] { Interface::ShowChallengeSelect(); });
    Audio::PlaySFX("Interface/StartGame");
}

void MainPanelScript::OnQUitClick() {
    Interface::CloseAll();
    Interface::Fade("QuitOut", [] { Interface::ShowQuit(); });
    Audio::PlaySFX("Interface/Select");
}

// The three small pages each come back to this menu through their own back buttons.
void MainPanelScript::OnOptionsClick() {
    Interface::Fade("DefaultIn", [] { Interface::ShowOptions(); });
    Audio::PlaySFX("Interface/Select");
}

void MainPanelScript::OnAchievementsClick() {
    Interface::Fade("DefaultIn", [] { Interface::ShowAchievements(); });
    Audio::PlaySFX("Interface/Select");
}

void MainPanelScript::OnHelpClick() {
    Interface::Fade("DefaultIn", [] { Interface::ShowHelp(); });
    Audio::PlaySFX("Interface/Select");
}

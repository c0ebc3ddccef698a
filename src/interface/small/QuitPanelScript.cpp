/*
 * Carries out the answers to the two asking pages. A yes goes through LeaveThrough, which closes
 * the page, fades sound and screen and hands on the action for the end of the fade; a no closes
 * the page and reopens the one behind it together with the bars.
 */
#include "interface/small/QuitPanelScript.h"

#include "foundation/Audio.h"
#include "interface/Interface.h"

namespace {

constexpr float soundFadeSeconds = 1.0f;  // matches the "QuitIn" fade

// Closes the asking page and lets the sound die under the covering fade before the action runs.
void LeaveThrough(std::string_view aPage, Interface::FadeEndDelegate anAction) {
    Interface::SetPanelActive(aPage, false);
    Audio::FadeAll(Audio::FadeTypes::Out, soundFadeSeconds, 0.0f);
    Interface::Fade("QuitIn", std::move(anAction));
    Audio::PlaySFX("Interface/Select");
}

}  // namespace

void QuitPanelScript::OnQuitClick() {
    LeaveThrough("Quit", [] { Interface::ApplicationQuit(); });
}

void QuitPanelScript::OnCancelClick() {
    Interface::SetPanelActive("Quit", false);
    Interface::SetPanelActive("Main", true);
    Interface::SetPanelActive("Bars", true);
    Audio::PlaySFX("Interface/Back");
}

void ConfirmationPanelScript::OnYesClick() {
    // The new game begins only when the fade is over, so the change happens behind the covered
    // screen.
    LeaveThrough("Confirmation", [] { Interface::NewGame(); });
}

void ConfirmationPanelScript::OnNoClick() {
    Interface::SetPanelActive("Confirmation", false);
    Interface::SetPanelActive("Achievements", true);
    Interface::SetPanelActive("Bars", true);
    Audio::PlaySFX("Interface/Back");
}

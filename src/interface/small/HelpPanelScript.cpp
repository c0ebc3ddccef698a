/*
 * Takes the help page back to the main menu by the name of the pressed button, and rewrites the
 * developer overlay's text every frame.
 */
#include "interface/small/HelpPanelScript.h"

#include "engine/base/Log.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/developer/FPSCounter.h"
#include "interface/Interface.h"

void HelpPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[HelpPanelScript] OnButton(). Button was {}", aButtonName);
    if (aButtonName == "HelpBackBtnText") Interface::Fade("DefaultIn", [] { Interface::ShowMainMenu(); });
    Audio::PlaySFX("Interface/Back");
}

void DebugPanelScript::InitializeSpecific() {
    // Without an object of this name the handle stays null, and OnFrame then writes nothing.
    const Handle<SceneObject> text = Object().FindDescendant("FPSText");
    fpsText = text ? text->Get<UiText>() : nullptr;
}

void DebugPanelScript::OnFrame() {
    if (fpsText) fpsText->text = FPSCounter::ToFullString();
}

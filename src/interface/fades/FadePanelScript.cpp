/*
 * Plays one fade at a time, with `tween` as the mark that one is running. Fade starts the child's
 * tween, and OnFrame watches its progress until it reaches 1, then hides the page and calls back.
 */
#include "interface/fades/FadePanelScript.h"

#include "engine/base/Log.h"
#include "interface/tweens/KTweenKinds.h"

void FadePanelScript::Fade(std::string_view aFadeName, Interface::FadeEndDelegate aDelegate) {
    Log::Info("[FadePanel] Fade received: {}", aFadeName);
    if (tween) {
        // Forcing the progress to 1 lets OnFrame finish the old fade and run its callback before
        // the new delegate overwrites it.
        tween->progress = 1.0f;
        OnFrame();
    }
    DeactivateAllFades();
    fadeEndDelegate = std::move(aDelegate);
    fadeObject = Object().Find(aFadeName);
    if (!fadeObject || fadeObject->Parent() != &Object()) {
        fadeObject = nullptr;
        Log::Info("[FadePanel] Fade(). FadeObject not found!");
        return;
    }
    if (!Object().IsActiveSelf()) Object().SetActive(true);
    fadeObject->SetActive(true);
    tween = fadeObject->Get<KTweenAlpha>();
    if (tween) {
        tween->SetEnabled(false);
        tween->SetEnabled(true);
    }
}

void FadePanelScript::OnFrame() {
    if (!tween || tween->progress != 1.0f) return;
    // Cleared before the callback, so that a Fade call made from it does not find this finished
    // fade still running.
    tween = nullptr;
    DeactivateAllFades();
    // A copy, since the callback may well start the next fade.
    if (const Interface::FadeEndDelegate callback = fadeEndDelegate) callback();
}

void FadePanelScript::FadeDone() {
    tween = nullptr;
    DeactivateAllFades();
}

void FadePanelScript::DeactivateAllFades() {
    for (const Handle<SceneObject>& child : Object().Children()) child->SetActive(false);
    if (Object().IsActiveSelf()) Object().SetActive(false);
}

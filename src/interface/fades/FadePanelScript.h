#pragma once

#include "interface/Interface.h"
#include "interface/PanelScript.h"

class KTweenAlpha;

// The page "Fade": each child is one named fade with an alpha tween. Playing a fade shows its child and
// restarts the tween; when the tween's pass ends, the fade hides and its callback runs, behind whatever the
// fade left on screen. A new fade first completes the running one, callback and all. The page is switched
// directly, never listed among the open pages, so closing the pages never cuts a fade short.
class FadePanelScript final : public PanelScript {
public:
    void Fade(std::string_view aFadeName, Interface::FadeEndDelegate aDelegate);
    // Ends the running fade without its callback.
    void FadeDone();
    void DeactivateAllFades();

    Handle<KTweenAlpha> tween;  // of the fade running now
    Interface::FadeEndDelegate fadeEndDelegate;
    Handle<SceneObject> fadeObject;

private:
    // Before the pages, so that a callback's page change shows in the same frame.
    int Order() const override { return HookOrder::normal - 1; }
    void OnFrame() override;
};

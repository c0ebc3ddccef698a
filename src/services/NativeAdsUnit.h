#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

class NativeAd;

// A page's panel for a native ad. The page copies its template when it opens, asks AdManager to fill the
// copy, and calls Deactive when it closes. Until an ad arrives, which may be never, it looks like the
// template.
class NativeAdsUnit final : public Behaviour {
public:
    void InitAdContent(std::shared_ptr<NativeAd> nativeAd);
    // Destroys the ad and this object.
    void Deactive();
    const std::shared_ptr<NativeAd>& Ad() const { return _nativeAd; }

    Handle<SceneObject> adLoaded;  // hidden on the template
    Handle<SceneObject> adLoading;
    Handle<UiRawImage> imageIcon;
    Handle<UiRawImage> imageIconAdchoice;
    Handle<UiText> title;
    Handle<UiText> textAds;
    Handle<UiText> textCalltoAction;
    FIELDS(NativeAdsUnit, adLoaded, adLoading, imageIcon, imageIconAdchoice, title, textAds, textCalltoAction)

private:
    std::shared_ptr<NativeAd> _nativeAd;
};

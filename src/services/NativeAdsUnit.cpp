/*
 * Fills the panel's widgets from a loaded ad, then registers each widget with the ad under its
 * role. The panel shares ownership of the ad until Deactive destroys it.
 */
#include "services/NativeAdsUnit.h"

#include "engine/base/Log.h"
#include "engine/platform/services/NativeAdNetwork.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

Asset<Texture> TextureAt(const std::string& anAddress) {
    // An ad without the image yields null, which replaces the template's texture.
    return anAddress.empty() ? nullptr : Resources::Load<Texture>(anAddress);
}

}  // namespace

void NativeAdsUnit::InitAdContent(std::shared_ptr<NativeAd> nativeAd) {
    if (!nativeAd) return;
    if (adLoaded) adLoaded->SetActive(true);
    _nativeAd = std::move(nativeAd);
    // Taken from the member, because the move has left the parameter empty.
    NativeAd& ad = *_nativeAd;

    if (imageIcon) imageIcon->texture = TextureAt(ad.iconTexture);
    if (imageIconAdchoice) imageIconAdchoice->texture = TextureAt(ad.adChoicesTexture);
    if (title) title->text = ad.headline;
    if (textCalltoAction) textCalltoAction->text = ad.callToAction;
    if (textAds) textAds->text = ad.advertiser;

    // Each on its own: one that fails leaves the others tracked.
    const auto enrol = [&](auto aWidget, NativeAd::Roles aRole, const char* aFailure) {
        // A missing widget is logged in the same way as a refused registration, and Register is
        // not called for it.
        if (!aWidget || !ad.Register(aRole, aWidget->Object())) Log::Error("{}", aFailure);
    };
    enrol(imageIcon, NativeAd::Roles::Icon, "fail registering icon");
    enrol(title, NativeAd::Roles::Headline, "fail registering headline");
    enrol(imageIconAdchoice, NativeAd::Roles::AdChoicesLogo, "fail registering adchoice");
    enrol(textCalltoAction, NativeAd::Roles::CallToAction, "fail registering cta");
    enrol(textAds, NativeAd::Roles::Advertiser, "fail registering advertiser");
}

void NativeAdsUnit::Deactive() {
    // GAdmanager may still hold a pointer to the same ad, so letting go of this one would not be
    // enough; the ad is destroyed explicitly.
    if (_nativeAd) _nativeAd->Destroy();
    _nativeAd = nullptr;
    Object().Destroy();
}

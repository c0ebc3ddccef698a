/*
 * Dresses one page element from the current branding record. OnCreate settles the key first, and
 * LoadKey then picks the branch for it. This happens once, so a record stored later does not reach
 * elements that already exist.
 */
#include "interface/branding/KBranding.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "interface/branding/Branding.h"

void KBranding::OnCreate() {
    GetKey();
    LoadKey();
}

void KBranding::GetKey() {
    // Without useKey, whatever was authored in Key is overwritten by the object's name.
    if (!useKey) Key = Object().Name();
}

// A key that matches no branch leaves the element as authored, and so does a missing image or text
// component.
void KBranding::LoadKey() {
    const BrandingData& record = Branding::Current();
    Log::Info("[KBranding] {}, Branding.branding found: {}, with logo: {}", Object().Name(), record.name,
              record.logo ? record.logo->name : "");
    const Handle<UiImage> image = Object().Get<UiImage>();
    const auto show = [&](bool aShown) {
        if (image) image->SetEnabled(aShown);
    };
    if (Key == "Logo" || Key == "BrandingButton") {
        if (image) image->sprite = record.logo;
        // The links decide, as a logo without them would lead nowhere.
        show(record.showLinks);
    } else if (Key == "Badge" || Key == "BrandingBadge") {
        if (image) image->sprite = record.badge;
        show(record.showBadge);
    } else if (Key == "ShowBadge") {
        // Only the visibility follows the record here; the element keeps its own sprite.
        show(record.showBadge);
    } else if (Key == "Splash") {
        if (image) {
            image->sprite = record.splash;
            // The size comes from the sprite, so it has to be assigned first.
            image->SetNativeSize();
        }
    } else if (Key == "SplashBackground") {
        if (image) image->sprite = record.splashBackground;
    } else if (Key == "SmallPrint") {
        if (const Handle<UiText> text = Object().Get<UiText>()) text->text = record.smallPrint;
    } else if (Key == "Advertisement") {
        if (image) image->sprite = record.advertisement;
        show(record.showAdvertisement);
    } else if (Key == "ShowAdvertisement") {
        show(record.showAdvertisement);
    }
}

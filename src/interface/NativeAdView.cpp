/*
 * Copies an ad template beside the original, activates the copy and asks the ad layer to fill it,
 * keeping one copy at a time.
 */
#include "interface/NativeAdView.h"

#include "engine/ui/RectTransform.h"
#include "services/AdManager.h"
#include "services/NativeAdsUnit.h"

void NativeAdView::Open(const Handle<NativeAdsUnit>& aTemplate) {
    // Reopening retires the previous copy first, even when no new one can follow.
    Close();
    if (!aTemplate || !AdManager::instance) return;
    SceneObject& original = aTemplate->Object();
    const Handle<SceneObject> copy = original.Instantiate(original.Parent().Get());
    const Handle<RectTransform> rect = copy->Get<RectTransform>();
    const Handle<RectTransform> originalRect = original.Get<RectTransform>();
    // The copy takes the template's place on the canvas.
    if (rect && originalRect) rect->SetAnchoredPosition(originalRect->AnchoredPosition());
    copy->SetActive(true);
    current = copy->Get<NativeAdsUnit>();
    AdManager::instance->NativeAdsRequest(current);
}

void NativeAdView::Close() {
    if (current) current->Deactive();
    current = nullptr;
}

#pragma once

#include "engine/scene/Handle.h"

class NativeAdsUnit;

// A page's own copy of one of the canvas's native-ad templates, made when the page opens and torn down when
// it closes. Without a template, or without the ad layer, there is none.
class NativeAdView {
public:
    void Open(const Handle<NativeAdsUnit>& aTemplate);
    void Close();

private:
    Handle<NativeAdsUnit> current;
};

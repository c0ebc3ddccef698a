#pragma once

#include "interface/branding/BrandingData.h"

// Keeps the branding record that is in force.
class Branding {
public:
    static void Initialize(const BrandingData& aBrandingData) { Store(aBrandingData); }
    static void Store(const BrandingData& aBrandingData) { currentBrandingData = aBrandingData; }
    // Makes a default record of that name the current one.
    static const BrandingData& New(const std::string& aNewBrandingName) {
        return currentBrandingData = {.name = aNewBrandingName};
    }
    static const BrandingData& Current() { return currentBrandingData; }

private:
    static inline BrandingData currentBrandingData;
};

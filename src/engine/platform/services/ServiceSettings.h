#pragma once

#include <array>
#include <string>

// The optional "services.json" in the data folder (see docs/services.md). Keys and unit identifiers come
// from here alone and never go to the log.
struct ServiceSettings {
    // Reads the file on first use. A missing file, or a value that cannot be used, gives the defaults.
    static const ServiceSettings& Current();

    std::string adKey;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string appOpenUnit;
    std::string bannerUnit;
    std::array<std::string, 3> nativeUnits;
    std::string nativeTestUnit;

    // Whether the house back end has anything to show in these units.
    bool bannerFill = false;
    bool nativeFill = false;
    bool appOpenFill = false;

    std::string remoteValuesUrl;
    int remoteValuesTimeoutInMS = 10000;
    std::string storeUrl;

    std::string cipherKey;
    std::string cipherVector;
};

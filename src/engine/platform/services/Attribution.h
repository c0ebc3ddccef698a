/*
 * Describes one ad's earnings as a plain record and the interface that takes it, so callers need
 * not know where the record goes.
 */
#pragma once

#include <string>

// Takes note of what each shown ad earned.
class Attribution {
public:
    static constexpr const char* mediationSource = "ad_mediation";

    struct AdRevenue {
        std::string source;
        double amount = 0.0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~Attribution() = default;

    virtual void TrackAdRevenue(const AdRevenue& aRevenue) = 0;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// What a prompt for the ad-tracking permission would need. No platform that the game runs on has such a
// prompt, so none is shown and the callback never runs.
class IDFA final : public Component {
public:
    enum class Status { DENIED, AUTHORIZED, NOT_DETERMINED, RESTRICTED };

    static void RequestPopup(std::function<void(Status)> _OnIDFAStatus) {
        OnIDFAStatus = std::move(_OnIDFAStatus);
    }

    // The live instance's, or else the defaults that a later instance starts with.
    static std::string& idfaDesc() { return instance ? instance->description : defaultDescription; }
    static std::vector<std::string>& sdkAdIds() { return instance ? instance->adIds : defaultAdIds; }

    static inline Handle<IDFA> instance;
    static inline std::function<void(Status)> OnIDFAStatus;

private:
    void OnCreate() override { instance = this; }

    static inline std::string defaultDescription =
        "This identifier will be used to deliver personalized ads to you.";
    static inline std::vector<std::string> defaultAdIds;

    std::string description = defaultDescription;
    std::vector<std::string> adIds = defaultAdIds;
    FIELDS(IDFA, description, adIds)
};

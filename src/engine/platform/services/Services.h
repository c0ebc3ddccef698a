#pragma once

#include <memory>

#include "engine/platform/services/AdMediation.h"
#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Attribution.h"
#include "engine/platform/services/NativeAdNetwork.h"
#include "engine/platform/services/Notifications.h"
#include "engine/platform/services/RemoteValues.h"
#include "engine/platform/services/StoreReview.h"

// The back end of each platform service that the game is using. An empty one is filled with the local back
// end on first use by the game's services; tests and other providers put theirs here before the starting
// scene loads. A back end lives for the rest of the run, so a late answer always finds it.
struct Services {
    static inline std::shared_ptr<AdMediation> ads;
    static inline std::shared_ptr<NativeAdNetwork> nativeAds;
    static inline std::shared_ptr<RemoteValues> remoteValues;
    static inline std::shared_ptr<Notifications> notifications;
    static inline std::shared_ptr<StoreReview> review;
    static inline std::shared_ptr<Analytics> analytics;
    static inline std::shared_ptr<Attribution> attribution;
};

/*
 * Hands out one back end per service, made on first use. Each accessor passes its slot in
 * `Services` and a maker to `Filled`, which runs the maker only when the slot is empty, so a back
 * end put there beforehand wins over the default. The makers read the services settings or the
 * data folder at that moment and not again. Analytics and attribution have separate slots, but
 * their makers return the same event file.
 */
#include "services/ServiceBackEnds.h"

#include "engine/platform/Application.h"
#include "engine/platform/services/EventFile.h"
#include "engine/platform/services/LinkStoreReview.h"
#include "engine/platform/services/NotificationFile.h"
#include "engine/platform/services/ServiceSettings.h"
#include "engine/platform/services/Services.h"
#include "engine/platform/services/UrlRemoteValues.h"
#include "services/house/HouseAdMediation.h"
#include "services/house/HouseNativeAds.h"

namespace {

// The reference stays good while the slot, or another owner, holds the object, so replacing the
// slot's content can end it.
template <class Interface, class Make>
Interface& Filled(std::shared_ptr<Interface>& aSlot, Make aMake) {
    if (!aSlot) aSlot = aMake();
    return *aSlot;
}

// Analytics and ad revenue share one file, so that their lines stay in the order they happened.
std::shared_ptr<EventFile> SharedEventFile() {
    // The static pointer keeps the file object alive even when both slots are emptied, and a later
    // fill gets the same one.
    static const auto file = std::make_shared<EventFile>(Application::DataFolder() / "events.jsonl");
    return file;
}

}  // namespace

AdMediation& AdService() {
    return Filled(Services::ads,
                  [] { return std::make_shared<HouseAdMediation>(ServiceSettings::Current()); });
}

NativeAdNetwork& NativeAdService() {
    return Filled(Services::nativeAds,
                  [] { return std::make_shared<HouseNativeAds>(ServiceSettings::Current().nativeFill); });
}

RemoteValues& RemoteValueService() {
    return Filled(Services::remoteValues, [] {
        const ServiceSettings& settings = ServiceSettings::Current();
        return std::make_shared<UrlRemoteValues>(settings.remoteValuesUrl,
                                                 std::chrono::milliseconds(settings.remoteValuesTimeoutInMS));
    });
}

Notifications& NotificationService() {
    return Filled(Services::notifications, [] {
        return std::make_shared<NotificationFile>(Application::DataFolder() / "notifications.json");
    });
}

StoreReview& ReviewService() {
    return Filled(Services::review,
                  [] { return std::make_shared<LinkStoreReview>(ServiceSettings::Current().storeUrl); });
}

Analytics& AnalyticsService() {
    return Filled(Services::analytics, [] { return std::shared_ptr<Analytics>(SharedEventFile()); });
}

Attribution& AttributionService() {
    return Filled(Services::attribution, [] { return std::shared_ptr<Attribution>(SharedEventFile()); });
}

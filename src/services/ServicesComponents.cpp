/*
 * Enters the components of the services, the house ad card among them, in the component registry
 * and binds the two click handlers of the rating popup to names.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/AdManager.h"
#include "services/AndroidInAppReview.h"
#include "services/Constant.h"
#include "services/GAdmanager.h"
#include "services/IDFA.h"
#include "services/MaxAdmanager.h"
#include "services/NativeAdsUnit.h"
#include "services/NotificationControl.h"
#include "services/PopupRate.h"
#include "services/RateInsideAppiOS.h"
#include "services/RemoteConfigControl.h"
#include "services/house/HouseAdCard.h"

void RegisterServicesComponents() {
    ComponentRegistry::Add<AdManager, MaxAdmanager, GAdmanager, NativeAdsUnit, RemoteConfigControl,
                           NotificationControl, MyAndroidNotification, MyIosNotification, AndroidInAppReview,
                           PopupRate, Tolvane::RateInsideAppiOS, Marloft::Constant, IDFA, HouseAdCard>();
    // The string is the handler's registered name and is independent of the method's, so renaming
    // the method leaves it unchanged.
    ComponentRegistry::AddHandler("OnRateClick", &PopupRate::OnRateClick);
    ComponentRegistry::AddHandler("OnCloseClick", &PopupRate::OnCloseClick);
}

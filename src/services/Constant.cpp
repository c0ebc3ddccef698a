/*
 * Passes an event's name, without parameters, to the analytics service.
 */
#include "services/Constant.h"

#include "engine/platform/services/Analytics.h"
#include "services/ServiceBackEnds.h"

void Marloft::Constant::LogAnalyticsEvent(const std::string& eventName) {
    AnalyticsService().LogEvent(eventName);
}

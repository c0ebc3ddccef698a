#pragma once

class AdMediation;
class Analytics;
class Attribution;
class NativeAdNetwork;
class Notifications;
class RemoteValues;
class StoreReview;

// The back ends in `Services`, each made from the services settings when nobody has put one there: the house
// ads, the event file in the data folder, the remote values at the configured address, the reminder file and
// the store link.
AdMediation& AdService();
NativeAdNetwork& NativeAdService();
RemoteValues& RemoteValueService();
Notifications& NotificationService();
StoreReview& ReviewService();
Analytics& AnalyticsService();
Attribution& AttributionService();

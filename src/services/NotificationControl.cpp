/*
 * Turns the game's moves to and from the background into scheduled reminders. Leaving schedules a
 * set counted from that moment, and returning cancels it, so sets do not pile up. Each reminder
 * passes from a day number to a target time, then to a delay in seconds, and MyAndroidNotification
 * turns the delay back into a local time for the service.
 */
#include "services/NotificationControl.h"

#include <limits>

#include "engine/platform/services/Notifications.h"
#include "foundation/developer/Debug.h"
#include "services/ServiceBackEnds.h"

namespace {

constexpr const char* channelId = "default";
constexpr const char* permission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* title = "Gristmoor";
constexpr int64_t secondsPerDay = 24 * 60 * 60;
constexpr int64_t secondsPerHour = 60 * 60;

}  // namespace

void MyAndroidNotification::RequestAuthorization() {
    Notifications& service = NotificationService();
    // Asks only while the permission is missing, so a player who has granted it is not asked
    // again.
    if (!service.HasPermission(permission)) service.RequestPermission(permission);
}

void MyAndroidNotification::RegisterNotificationChannel() {
    constexpr int defaultImportance = 3;
    // Android 8 and later show no notification whose channel is not registered, so this must come
    // before the first Send and use the same channelId.
    NotificationService().RegisterChannel({channelId, "Default Channel", "generic", defaultImportance});
}

void MyAndroidNotification::SendNotification(const std::string& aTitle, const std::string& aBody,
                                             int timeSeconds) {
    const LocalDateTime fireTime = LocalDateTime::FromSeconds(Time::LocalNow().ToSeconds() + timeSeconds);
    NotificationService().Send({aTitle, aBody, fireTime}, channelId);
}

void MyAndroidNotification::CancelDisplay() {
    NotificationService().CancelDisplayed();
}

void MyAndroidNotification::CancelScheduleNotification() {
    NotificationService().CancelScheduled();
}

const std::array<std::string, 5>& NotificationControl::NotificationTexts() {
    static const std::array<std::string, 5> texts{
        "Thanks for playing! Hope to see you again.\u2665\u2665\u2665",
        "Hey, Boss!\U0001F451\U0001F451 You're only one race away from reaching the next level! Can you beat "
        "it?\U0001F525\U0001F525\U0001F525",
        "You've unlocked a new car!\U0001F381 Race with it now and see how fast you can "
        "go!\u26A1\u26A1\u26A1",
        "Join the tournament and show them who's the boss!\U0001F38C\U0001F38C",
        "\U0001F680\U0001F680You've been invited to a special race with a secret prize! Are you in or "
        "out?\U0001F680\U0001F680",
    };
    return texts;
}

void NotificationControl::OnCreate() {
    _instance = this;
    // Must be set before the game first goes to the background, since the scheduling and
    // cancelling methods use it unchecked.
    androidNotificationController = Object().GetOrAdd<MyAndroidNotification>();
    androidNotificationController->RequestAuthorization();
    androidNotificationController->RegisterNotificationChannel();
    NotificationTexts();
    // Without this the object would go with its scene, and later moves to the background would
    // schedule nothing.
    Object().SurviveSceneLoads();
}

void NotificationControl::OnBackgroundChanged(bool anInBackground) {
    Debug::Log(std::string("application pause ") + (anInBackground ? "True" : "False"));
    if (anInBackground) {
        SendDefaultNoty();
        return;
    }
    // Two separate calls: one clears reminders already on display, the other those still to fire.
    androidNotificationController->CancelDisplay();
    androidNotificationController->CancelScheduleNotification();
}

void NotificationControl::SendDefaultNoty() {
    const auto& texts = NotificationTexts();
    // The one-day reminder is left out from 18:50 to 18:59 only: leaving at 18:49 or 19:00
    // schedules it, leaving at 18:55 does not. The others do not depend on the time of leaving.
    if (ShouldSetDayOne(Time::LocalNow())) SetDayNotification(0, 1, texts[0]);
    SetDayNotification(0, 2, texts[1]);
    SetDayNotification(0, 3, texts[2]);
    SetDayNotification(0, 7, texts[3]);
    SetDayNotification(0, 14, texts[0]);
    SetDayNotification(0, 28, texts[4]);
}

// The minutes are kept: 9:45 becomes 10:45, 0:30 becomes 10:30 after ten steps, and 23:15 stays.
// Going through seconds works out the hour afresh for the next test.
LocalDateTime NotificationControl::DelayIfNeeded(LocalDateTime aTime) {
    while (IsBadTime(aTime)) aTime = LocalDateTime::FromSeconds(aTime.ToSeconds() + secondsPerHour);
    return aTime;
}

// Leaving at 8:20 with dayNo 1 gives 8:20 tomorrow, moved on to 10:20, so the delay is 86400 +
// 7200 = 93600 seconds.
void NotificationControl::SetDayNotification(int, int dayNo, const std::string& msg) {
    const LocalDateTime target =
        DelayIfNeeded(LocalDateTime::FromSeconds(Time::LocalNow().ToSeconds() + dayNo * secondsPerDay));
    const int64_t delay = target.ToSeconds() - Time::LocalNow().ToSeconds();
    // The delay is computed in 64 bits and capped, so that narrowing it to int cannot change its
    // value.
    SendNotiSpecial(title, msg, static_cast<int>(std::min<int64_t>(delay, std::numeric_limits<int>::max())));
}

void NotificationControl::SendNotiSpecial(const std::string& aTitle, const std::string& message, int seconds,
                                          const std::string&) {
    Debug::Log("Send Noti " + std::to_string(seconds));
    androidNotificationController->SendNotification(aTitle, message, seconds);
}

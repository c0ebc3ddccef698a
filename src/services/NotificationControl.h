#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"

// The operating system's notification service as the reminders use it: one channel, "default".
class MyAndroidNotification final : public Component {
public:
    void RequestAuthorization();
    void RegisterNotificationChannel();
    // Fires `timeSeconds` after the local time now.
    void SendNotification(const std::string& title, const std::string& body, int timeSeconds);
    void CancelDisplay();
    void CancelScheduleNotification();
};

// Kept for a platform whose reminders nobody has written; it does nothing.
class MyIosNotification final : public Component {};

// Schedules reminders at 1, 2, 3, 7, 14 and 28 days when the player leaves the game, never before 10 in the
// morning, and removes every one of them when the player comes back.
class NotificationControl final : public Behaviour {
public:
    void SendDefaultNoty();
    void SetDayNotification(int id, int dayNo, const std::string& msg);
    void SendNotiSpecial(const std::string& title, const std::string& message, int seconds,
                         const std::string& = {});

    // Moved on by whole hours until it is 10 or later.
    static LocalDateTime DelayIfNeeded(LocalDateTime aTime);
    static bool IsBadTime(const LocalDateTime& aTime) { return aTime.hour < 10; }
    static bool ShouldSetDayOne(const LocalDateTime& aTime) {
        return !(aTime.hour == 18 && aTime.minute >= 50);
    }

    static const std::array<std::string, 5>& NotificationTexts();

    static inline Handle<NotificationControl> _instance;

    Handle<MyAndroidNotification> androidNotificationController;

private:
    void OnCreate() override;
    void OnBackgroundChanged(bool anInBackground) override;
};

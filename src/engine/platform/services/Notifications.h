/*
 * Declares what the game asks of a notification service: permission, channels, sending and two
 * kinds of cancelling. A notification does not hold its channel; the channel's id is passed beside
 * it when it is sent.
 */
#pragma once

#include <string>

#include "engine/scene/Time.h"

// The system's service for local notifications, which outlive the program.
class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };

    struct Notification {
        std::string title;
        std::string text;
        // A local calendar time, not a delay from now.
        LocalDateTime fireTime;
    };

    virtual ~Notifications() = default;

    virtual bool HasPermission(const std::string& aPermission) const = 0;
    virtual void RequestPermission(const std::string& aPermission) = 0;
    virtual void RegisterChannel(const Channel& aChannel) = 0;
    virtual void Send(const Notification& aNotification, const std::string& aChannelId) = 0;
    virtual void CancelDisplayed() = 0;
    virtual void CancelScheduled() = 0;
};

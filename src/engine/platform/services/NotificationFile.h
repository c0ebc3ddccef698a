#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/services/Notifications.h"

// Keeps the pending notifications as a JSON list in a file, where a desktop has no service to hand them to.
// Nothing is ever displayed, so no permission is needed. Each run's schedule replaces the one before.
class NotificationFile : public Notifications {
public:
    explicit NotificationFile(std::filesystem::path aFile) : file(std::move(aFile)) {}

    bool HasPermission(const std::string&) const override { return true; }
    void RequestPermission(const std::string&) override {}
    void RegisterChannel(const Channel&) override {}
    void Send(const Notification& aNotification, const std::string& aChannelId) override;
    void CancelDisplayed() override {}
    void CancelScheduled() override;

private:
    void Write() const;

    std::filesystem::path file;
    std::vector<std::pair<Notification, std::string>> pending;
};

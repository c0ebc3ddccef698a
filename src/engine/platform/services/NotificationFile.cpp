/*
 * Mirrors the pending list to disk: each send or cancel changes the list in memory, then rewrites
 * the whole file from it. After a failed write the list is kept, so the next change writes it all
 * again.
 */
#include "engine/platform/services/NotificationFile.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/PlayerFiles.h"
#include "engine/platform/services/Timestamp.h"

void NotificationFile::Send(const Notification& aNotification, const std::string& aChannelId) {
    pending.emplace_back(aNotification, aChannelId);
    Write();
}

void NotificationFile::CancelScheduled() {
    pending.clear();
    Write();
}

void NotificationFile::Write() const {
    // An explicit array makes an empty list come out as [] and not as null.
    auto json = nlohmann::ordered_json::array();
    for (const auto& [notification, channel] : pending) {
        json.push_back({{"channel", channel},
                        {"fireTime", Timestamp(notification.fireTime)},
                        {"title", notification.title},
                        {"text", notification.text}});
    }
    if (const std::error_code error = PlayerFiles::Replace(file, json.dump(2) + "\n")) {
        Log::Warning("[Services] Cannot write {}: {}.", file.string(), error.message());
    }
}

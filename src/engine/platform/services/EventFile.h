#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/platform/services/Analytics.h"
#include "engine/platform/services/Attribution.h"

// Keeps analytics events and ad revenue on this machine, as one JSON object a line. When the file outgrows
// its cap the older half is dropped. Nothing is sent anywhere, and a failed write loses only that line.
class EventFile : public Analytics, public Attribution {
public:
    explicit EventFile(std::filesystem::path aFile, std::uintmax_t aMaxBytes = 256 * 1024)
        : file(std::move(aFile)), maxBytes(aMaxBytes) {}

    void LogEvent(const std::string& aName) override;
    void TrackAdRevenue(const AdRevenue& aRevenue) override;

private:
    void Append(const std::string& aLine);
    void DropOlderHalf();

    std::filesystem::path file;
    std::uintmax_t maxBytes;
};

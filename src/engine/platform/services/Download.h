#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// Fetches one file:, http: or https: address on a thread of its own, with certificates verified. Destroying
// the download abandons it at once, whatever the server is doing.
class Download {
public:
    struct Limits {
        std::chrono::milliseconds time;
        std::size_t bytes;
    };
    // Runs on the main thread, with the body or with none after any failure.
    using OnDone = std::function<void(std::optional<std::string>)>;

    Download(std::string anUrl, Limits aLimits, OnDone anOnDone);

private:
    std::jthread worker;
};

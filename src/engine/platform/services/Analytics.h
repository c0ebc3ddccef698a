#pragma once

#include <string>

// Takes note of named events.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& aName) = 0;
};

#pragma once

#include <functional>
#include <map>
#include <string>

// Numbers that the publisher can change without a new build. Fetched values count only once they are
// activated. Every continuation runs later, on the main thread.
class RemoteValues {
public:
    enum class Dependencies { Available, Disabled, Missing, Outdated };
    enum class Outcomes { Completed, Canceled, Faulted };
    enum class FetchStatuses { Success, Failure, Pending };
    enum class FailureReasons { Invalid, Throttled, Error };

    struct FetchInfo {
        FetchStatuses status = FetchStatuses::Pending;
        FailureReasons failureReason = FailureReasons::Invalid;
        std::string throttledUntil;  // both are times as texts for the log
        std::string fetchTime;
    };
    using Values = std::map<std::string, double>;
    using Continuation = std::function<void(Outcomes)>;

    virtual ~RemoteValues() = default;

    virtual void CheckDependencies(std::function<void(Dependencies)> anOnDone) = 0;
    virtual void SetDefaults(Values aDefaults, Continuation anOnDone) = 0;
    // Always asks the server; nothing is cached on this side.
    virtual void Fetch(Continuation anOnDone) = 0;
    virtual void Activate(Continuation anOnDone) = 0;

    virtual FetchInfo Info() const = 0;
    // The activated value, else the default, else 0.
    virtual double GetValue(const std::string& aKey) const = 0;
};

#pragma once

#include <chrono>
#include <optional>

#include "engine/platform/services/Download.h"
#include "engine/platform/services/RemoteValues.h"

// Remote values from one JSON object of key to number at an address. Without an address every fetch fails
// for the reason Invalid. A value that is not a number counts as undefined.
class UrlRemoteValues : public RemoteValues {
public:
    static constexpr std::size_t maxAnswerBytes = 64 * 1024;

    UrlRemoteValues(std::string anUrl, std::chrono::milliseconds aTimeLimit);

    void CheckDependencies(std::function<void(Dependencies)> anOnDone) override;
    void SetDefaults(Values aDefaults, Continuation anOnDone) override;
    void Fetch(Continuation anOnDone) override;
    void Activate(Continuation anOnDone) override;
    FetchInfo Info() const override { return info; }
    double GetValue(const std::string& aKey) const override;

private:
    bool TakeAnswer(const std::string& anAnswer);

    std::string url;
    std::chrono::milliseconds timeLimit;
    Values defaults;
    Values fetched;
    Values active;
    FetchInfo info;
    std::optional<Download> download;
};

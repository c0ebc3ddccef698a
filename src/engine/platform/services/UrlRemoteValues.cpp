/*
 * Moves values through three maps: an answer fills the fetched ones, Activate copies them to the
 * active ones, and GetValue looks in the active ones before the defaults. A new answer therefore
 * changes nothing the game reads until Activate is called.
 */
#include "engine/platform/services/UrlRemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/platform/MainThread.h"
#include "engine/platform/services/Timestamp.h"

UrlRemoteValues::UrlRemoteValues(std::string anUrl, std::chrono::milliseconds aTimeLimit)
    : url(std::move(anUrl)), timeLimit(aTimeLimit) {}

void UrlRemoteValues::CheckDependencies(std::function<void(Dependencies)> anOnDone) {
    MainThread::Post([anOnDone] { anOnDone(Dependencies::Available); });
}

void UrlRemoteValues::SetDefaults(Values aDefaults, Continuation anOnDone) {
    defaults = std::move(aDefaults);
    MainThread::Post([anOnDone] { anOnDone(Outcomes::Completed); });
}

void UrlRemoteValues::Fetch(Continuation anOnDone) {
    // Resets the reason to Invalid, which the branch for an empty address relies on.
    info = {};
    if (url.empty()) {
        info.status = FetchStatuses::Failure;
        MainThread::Post([anOnDone] { anOnDone(Outcomes::Canceled); });
        return;
    }
    // Replacing a download still under way destroys it, so its continuation never runs. The
    // callback can use this because the download is a member and goes with the object.
    download.emplace(url, Download::Limits{timeLimit, maxAnswerBytes},
                     [this, anOnDone](const auto& anAnswer) {
                         const bool taken = anAnswer && TakeAnswer(*anAnswer);
                         info.status = taken ? FetchStatuses::Success : FetchStatuses::Failure;
                         if (!taken) info.failureReason = FailureReasons::Error;
                         info.fetchTime = Timestamp();
                         anOnDone(taken ? Outcomes::Completed : Outcomes::Faulted);
                     });
}

void UrlRemoteValues::Activate(Continuation anOnDone) {
    active = fetched;
    MainThread::Post([anOnDone] { anOnDone(Outcomes::Completed); });
}

double UrlRemoteValues::GetValue(const std::string& aKey) const {
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(aKey); found != values->end()) return found->second;
    }
    return 0.0;
}

bool UrlRemoteValues::TakeAnswer(const std::string& anAnswer) {
    const auto json = nlohmann::json::parse(anAnswer, nullptr, false);
    if (!json.is_object()) return false;
    // Cleared only once the answer has proved to be an object, so a bad answer keeps the previous
    // values. From {"a": 3, "b": "x"} only a is stored, and b falls back to its default after
    // activation.
    fetched.clear();
    for (const auto& item : json.items()) {
        if (item.value().is_number()) fetched[item.key()] = item.value().get<double>();
    }
    return true;
}

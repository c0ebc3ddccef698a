#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

// Runs the store's review flow, whose information it fetches ahead at start. Whenever the flow cannot run,
// the game's store page opens instead.
class AndroidInAppReview final : public Behaviour {
public:
    void RateAndReview();
    void DirectlyOpen();

    static inline Handle<AndroidInAppReview> instance;

private:
    void OnStart() override;
    Routine InitReview(bool force);
    Routine LaunchReview();

    std::optional<std::string> _playReviewInfo;  // serves one launch
    RoutineId _initSequence = RoutineId::None;
};

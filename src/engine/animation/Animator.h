#pragma once

#include <string_view>

#include "engine/animation/AnimationPlayer.h"

// A player with one state per trigger: each clip is named after the trigger that fades to it. It starts in
// the first clip's state.
class Animator final : public AnimationPlayer {
public:
    // Also while disabled or inactive; it then shows once the animator runs.
    void SetTrigger(std::string_view aTrigger) { CrossFade(aTrigger, transition); }

    float transition = 0.4f;  // seconds
    DERIVED_FIELDS(Animator, AnimationPlayer, transition)

private:
    void OnEnable() override;
};

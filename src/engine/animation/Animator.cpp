/*
 * Sets playOnEnable before the base reads it; without clips, Play would raise an error.
 */
#include "engine/animation/Animator.h"

void Animator::OnEnable() {
    playOnEnable = !clips.empty();
    AnimationPlayer::OnEnable();
}

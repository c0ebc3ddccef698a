/*
 * Registers the animation components and lets the Animate stage advance the players; the guard
 * keeps a second call from attaching the stage twice.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"

void InstallAnimation() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    ComponentRegistry::Add<AnimationPlayer, Animator>();
    Frame::Attach(Frame::Stage::Animate, [] { AnimationPlayer::AdvanceAll(Time::Delta()); });
}

/*
 * Plays named clips and blends them onto the objects that their tracks target. CrossFade binds the
 * clips and picks the current one; AdvanceAll then has each enabled player shift the weights
 * towards it, move the clip times and add up the samples. The objects are posed only after all
 * clips have been added. The states run parallel to clips, and clips that animate the same object
 * share one target, which is where they mix.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"

namespace {
// Holds bare pointers to the enabled players, so OnDisable must remove each one before it goes
// away.
std::vector<AnimationPlayer*> runningPlayers;

// A running average: each new value pulls by its share of the weight so far.
template <class T>
void BlendIn(T& aBlend, float& aTotal, T aValue, float aWeight) {
    // The first value is taken whole, which discards the blend of the last frame. A value of 0
    // with weight 0.6, then 9 with 0.3, gives 9 * 0.3 / 0.9 = 3.
    aBlend = aTotal > 0.0f ? Lerp(aBlend, aValue, aWeight / (aTotal + aWeight)) : aValue;
    aTotal += aWeight;
}

Handle<SceneObject> FindTarget(SceneObject& aRoot, const std::string& aName) {
    if (aName.empty()) return aRoot;
    return aName.find('/') == std::string::npos ? aRoot.FindDescendant(aName) : aRoot.Find(aName);
}
}  // namespace

void AnimationPlayer::OnEnable() {
    runningPlayers.push_back(this);
    // A clip chosen while disabled, or left running at the last disable, is kept and not replaced
    // by the first.
    if (playOnEnable && current < 0) Play();
}

void AnimationPlayer::OnDisable() {
    std::erase(runningPlayers, this);
}

int AnimationPlayer::IndexOf(std::string_view aClip) const {
    // Without any clips begin equals end, so an empty name raises the error as well.
    const auto found = aClip.empty() ? clips.begin() : std::ranges::find(clips, aClip, &AnimationClip::name);
    if (found == clips.end()) Raise("{} has no animation clip \"{}\"", Object().Path(), aClip);
    return static_cast<int>(found - clips.begin());
}

void AnimationPlayer::Bind() {
    // Starts after the clips that are already bound, so repeated calls are cheap and clips added
    // later are picked up. Bound clips keep the duration and targets they had then.
    for (size_t i = states.size(); i < clips.size(); ++i) {
        ClipState state{.duration = clips[i].Duration()};
        for (const AnimationTrack& track : clips[i].tracks) {
            const Handle<SceneObject> object = FindTarget(Object(), track.target);
            if (!object)
                Raise("{} has no \"{}\" for clip \"{}\"", Object().Path(), track.target, clips[i].name);
            const auto known = std::ranges::find(targets, object.Get(),
                                                 [](const Target& aTarget) { return aTarget.object.Get(); });
            // For a new object this index equals the size of the list, the place that the next
            // line fills. It must be taken first, since push_back may invalidate the iterator.
            state.targets.push_back(static_cast<int>(known - targets.begin()));
            if (known == targets.end()) targets.push_back({.object = object});
        }
        states.push_back(std::move(state));
    }
}

void AnimationPlayer::Play(std::string_view aClip) {
    CrossFade(aClip, 0.0f);
}

void AnimationPlayer::CrossFade(std::string_view aClip, float aSeconds) {
    const int index = IndexOf(aClip);
    Bind();
    // With no current clip there is nothing to fade from, so the new one shows at once.
    fadeSeconds = current < 0 ? 0.0f : aSeconds;
    // A clip that is still fading out goes on from its present time when it is called back; only
    // one that has faded fully starts over.
    if (index != current && states[index].weight <= 0.0f) states[index].time = 0.0f;
    current = index;
    if (fadeSeconds > 0.0f) return;
    // Reached only without a fade; otherwise Advance moves the weights frame by frame.
    for (ClipState& state : states) state.weight = 0.0f;
    states[index].weight = 1.0f;
}

void AnimationPlayer::Stop() {
    for (ClipState& state : states) state.weight = 0.0f;
    // Makes Advance return early, which is what leaves the objects as they are.
    current = -1;
    Rewind();
}

void AnimationPlayer::Rewind() {
    for (ClipState& state : states) state.time = 0.0f;
}

bool AnimationPlayer::IsPlaying(std::string_view aClip) const {
    return aClip.empty() ? current >= 0 : IndexOf(aClip) == current;
}

void AnimationPlayer::SetSpeed(std::string_view aClip, float aSpeed) {
    const int index = IndexOf(aClip);
    Bind();
    states[index].speed = aSpeed;
}

void AnimationPlayer::Accumulate(const AnimationClip& aClip, const ClipState& aState) {
    for (size_t i = 0; i < aClip.tracks.size(); ++i) {
        const AnimationTrack& track = aClip.tracks[i];
        Target& target = targets[aState.targets[i]];
        const auto sample = [&](const auto& aKeys) { return track.Sample(aKeys, aState.time, aClip.loop); };
        if (!track.position.empty())
            BlendIn(target.position, target.positionWeight, sample(track.position), aState.weight);
        if (!track.scale.empty())
            BlendIn(target.scale, target.scaleWeight, sample(track.scale), aState.weight);
        if (!track.rotation.empty()) {
            // Within a clip the angles blend as numbers, but between clips as quaternions.
            BlendIn(target.rotation, target.rotationWeight, Quaternion::Euler(sample(track.rotation)),
                    aState.weight);
        }
    }
}

void AnimationPlayer::Advance(float aSeconds) {
    if (current < 0) return;
    // The share of the fade that this frame covers: 0.1 seconds of a 0.4 second fade move each
    // weight by 0.25, so four frames complete it. Without a fade the step of 1 is the full range.
    const float fade = fadeSeconds > 0.0f ? aSeconds / fadeSeconds : 1.0f;
    for (size_t i = 0; i < states.size(); ++i) {
        ClipState& state = states[i];
        state.weight = MoveTowards(state.weight, static_cast<int>(i) == current ? 1.0f : 0.0f, fade);
        if (state.weight <= 0.0f) continue;
        state.time += aSeconds * state.speed;
        const bool wraps = clips[i].loop && state.duration > 0.0f;
        // With a duration of 1.5, a time of 1.6 wraps to 0.1 in a loop and otherwise holds at 1.5.
        // A looping clip of no length is clamped, as there is nothing to wrap around.
        state.time = wraps ? Repeat(state.time, state.duration) : Clamp(state.time, 0.0f, state.duration);
        Accumulate(clips[i], state);
    }

    // What only some of the fading clips animate makes up the rest of its weight from its present pose.
    for (Target& target : targets) {
        if (SceneObject* object = target.object) {
            if (target.positionWeight > 0.0f)
                object->SetLocalPosition(
                    Lerp(object->LocalPosition(), target.position, target.positionWeight));
            if (target.rotationWeight > 0.0f)
                object->SetLocalRotation(
                    Lerp(object->LocalRotation(), target.rotation, target.rotationWeight));
            if (target.scaleWeight > 0.0f)
                object->SetLocalScale(Lerp(object->LocalScale(), target.scale, target.scaleWeight));
        }
        // Cleared for every target, so that the next frame's first sample starts a new blend.
        target.positionWeight = target.rotationWeight = target.scaleWeight = 0.0f;
    }
}

void AnimationPlayer::AdvanceAll(float aSeconds) {
    // Walks the live list, so advancing a player must not enable or disable one.
    for (AnimationPlayer* player : runningPlayers) player->Advance(aSeconds);
}

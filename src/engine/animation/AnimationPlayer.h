#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

// Poses the objects below it from named clips, between the frame hooks and the late hooks. A playing clip
// rewrites its whole pose every frame, also past its last key, until it is stopped. The first clip is the
// default one. An unknown name raises an error.
class AnimationPlayer : public Component {
public:
    // Stops the others. A clip that is already playing goes on from where it is.
    void Play(std::string_view aClip = {});
    void CrossFade(std::string_view aClip, float aSeconds);
    // Stopping also rewinds; the objects stay as they are.
    void Stop();
    void Rewind();
    bool IsPlaying(std::string_view aClip = {}) const;  // any clip, without a name

    // A negative speed plays backwards.
    void SetSpeed(std::string_view aClip, float aSpeed);

    // Moves the clips on and poses the objects; the frame does this by itself.
    void Advance(float aSeconds);
    static void AdvanceAll(float aSeconds);

    std::vector<AnimationClip> clips;
    bool playOnEnable = false;
    FIELDS(AnimationPlayer, clips, playOnEnable)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ClipState {
        float duration = 0.0f;
        float time = 0.0f;
        float speed = 1.0f;
        float weight = 0.0f;
        std::vector<int> targets;  // for each track
    };
    // An animated object, and the blend that the clips have added up for it in this frame.
    struct Target {
        Handle<SceneObject> object;
        Vector3 position, scale;
        Quaternion rotation;
        float positionWeight = 0.0f, rotationWeight = 0.0f, scaleWeight = 0.0f;
    };

    int IndexOf(std::string_view aClip) const;
    void Bind();
    void Accumulate(const AnimationClip& aClip, const ClipState& aState);

    std::vector<ClipState> states;
    std::vector<Target> targets;
    int current = -1;
    float fadeSeconds = 0.0f;
};

/*
 * Moves the clocks of the playing sources and works out the gain and direction at which each
 * reaches the listener. Advance wraps loops and stops finished sources; Listen changes no source
 * and fills the caller's list anew.
 */
#include "engine/audio/AudioWorld.h"

#include "engine/scene/SceneObject.h"

void AudioWorld::Advance(float aRealSeconds) {
    // Backwards, because Stop erases the entry from `playing` and so shifts just those already
    // visited.
    for (size_t i = playing.size(); i-- > 0;) {
        AudioSource& source = *playing[i];
        source.playTime += aRealSeconds * source.HeardPitch();
        if (source.clip && source.playTime < source.clip->length) continue;
        if (source.clip && source.loop) {
            // A 2 second loop at 2.5 goes on at 0.5. The take stays, so its voice is not
            // restarted.
            source.playTime = std::fmod(source.playTime, source.clip->length);
        } else {
            source.Stop();
        }
    }
}

void AudioWorld::Listen(std::vector<Heard>& aHeard) {
    constexpr float faintest = 1e-3f;
    const SceneObject* ears = listeners.empty() ? nullptr : &listeners.back()->Object();
    aHeard.clear();
    for (AudioSource* source : playing) {
        if (source->mute || !source->clip || source->HeardPitch() == 0.0f) continue;
        float gain =
            source->Volume() * AudioListener::masterVolume * (source->group ? source->group->Gain() : 1.0f);
        Vector3 direction;
        if (source->positional) {
            if (!ears) continue;
            const Vector3 offset =
                ears->InverseTransformDirection(source->Object().Position() - ears->Position());
            const float distance = offset.Length();
            if (distance > source->minDistance) {
                // Testing the far distance first keeps equal distances out of the division. With
                // distances 10 and 50, a source at 20 keeps 0.75 of its gain.
                gain *= distance >= source->maxDistance
                            ? 0.0f
                            : InverseLerp(source->maxDistance, source->minDistance, distance);
            }
            direction = offset.Normalized();
        }
        if (gain > faintest) aHeard.push_back({source, source->take, gain, direction});
    }
}

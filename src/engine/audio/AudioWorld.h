#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"

// The sources that are playing, and how each would sound at the listener. It needs no device.
class AudioWorld {
public:
    struct Heard {
        Handle<AudioSource> source;
        unsigned take;
        float gain;
        Vector3 direction;  // in the listener's frame; zero for a sound that has no place
    };

    static void Advance(float aRealSeconds);

    // The sources that are not silent, in no particular order.
    static void Listen(std::vector<Heard>& aHeard);

    static inline std::vector<AudioSource*> playing;
    static inline std::vector<AudioListener*> listeners;
};

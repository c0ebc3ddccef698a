#pragma once

#include <vector>

// Makes the playing sources heard. It lends its few voices to the loudest of them once a frame; the others
// play on in silence, and join at the right place when they become audible.
class AudioOutput {
public:
    static constexpr int voiceCount = 48;
    static constexpr int loopbackRate = 44100;

    // False when the machine has no sound device, which is not an error.
    static bool OpenDevice();

    // Mixes into memory instead; Render then gives that much sound as pairs of left and right samples.
    static bool OpenLoopback();
    static std::vector<float> Render(float aSeconds);

    static void Close();
    static int VoicesInUse();

    static void Update();
};

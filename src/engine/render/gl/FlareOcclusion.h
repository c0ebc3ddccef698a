#pragma once

#include <vector>

class Camera;
class Light;
struct View;

// Whether each camera can see each lamp that has a flare. A flare's quad is larger than its lamp, so the
// depth test alone would leave a halo around whatever stands in front of the lamp. Instead a small probe at
// the lamp is counted by an occlusion query after the opaque surfaces, and its answer, a frame or so later,
// fades the flare in or out.
class FlareOcclusion {
public:
    // The share of the flare to show; 1 until the first answer.
    static float Visibility(const Camera& aCamera, const Light& aLight);
    // With the opaque surfaces' depth in place.
    static void Probe(const View& aView, const std::vector<const Light*>& someLights);
};

#pragma once

#include <array>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

struct View;

// The point and spot lights that one picture can afford.
class Lamps {
public:
    static constexpr int most = 4;
    static constexpr int vectorsEach = 3;
    using Uniforms = std::array<glm::vec4, most * vectorsEach>;

    explicit Lamps(const View& aView);

    // One bit for each lamp that reaches into the box.
    unsigned Reaching(const Bounds& aBounds) const;
    // Those of the mask first, then dark ones.
    Uniforms Pack(unsigned aMask) const;

private:
    struct Lamp {
        Vector3 position;
        Vector3 direction;  // zero for a point light
        Color light;
        float range;
        float coneCosine;
        float importance = 0.0f;
    };

    void AddOrMerge(const Lamp& aLamp);

    Vector3 eye;
    std::vector<Lamp> lamps;
};

#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Resources.h"

// How a surface slides and bounces. Of two touching surfaces, the later way of combining holds.
struct PhysicMaterial {
    enum class Combine { Average, Minimum, Multiply, Maximum };
    NESTED_ENUM_NAMES(Combine, Average, Minimum, Multiply, Maximum)

    static constexpr std::array extensions{".physic", ".json"};
    static Asset<PhysicMaterial> Load(const ResourceFile& aFile);

    float friction = 0.6f;
    float bounciness = 0.0f;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
    FIELDS(PhysicMaterial, friction, bounciness, frictionCombine, bounceCombine)

    std::string name;
};

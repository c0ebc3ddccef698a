#pragma once

#include "engine/math/Color.h"
#include "engine/render/Roster.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

struct Flare;

// The sun, or a lamp; both shine along their object's +z. The brightest directional light is the sun, and
// only it casts shadows. Of the lamps, the Quality::pixelLightCount that matter most to a camera are lit.
class Light final : public Component, public Roster<Light> {
public:
    enum class Type { Point, Spot, Directional };
    NESTED_ENUM_NAMES(Type, Point, Spot, Directional)
    enum class Shadows { None, Hard, Soft };
    NESTED_ENUM_NAMES(Shadows, None, Hard, Soft)

    Type type = Type::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // the whole cone, in degrees
    Shadows shadows = Shadows::Soft;
    float shadowStrength = 1.0f;
    Asset<Flare> flare;
    FIELDS(Light, type, color, intensity, range, spotAngle, shadows, shadowStrength, flare)

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

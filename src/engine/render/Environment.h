#pragma once

#include "engine/render/Material.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

// A scene's sky, ambient light and fog. A surface in shade shows its colour times the ambient light, and one
// that faces the sun its colour times about sqrt(ambient² + sun²).
class Environment final : public Component, public Roster<Environment> {
public:
    // The running one, or a stand-in with the values below when there is none.
    static Environment& Current();

    Asset<Material> sky;
    Color ambientSky{0.56f, 0.61f, 0.72f};     // on faces that look up
    Color ambientGround{0.42f, 0.39f, 0.38f};  // on faces that look down
    Color fogColor{0.75f, 0.85f, 0.95f};
    float fogStart = 0.0f;
    float fogEnd = 0.0f;  // nothing shows through from here on; 0 is no fog
    FIELDS(Environment, sky, ambientSky, ambientGround, fogColor, fogStart, fogEnd)

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

#pragma once

#include <array>

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

// Looks along its object's +z. Screen points are pixels and viewport points run from 0 to 1, both from the
// bottom left; their z is the distance ahead of the camera, negative behind it.
class Camera final : public Component, public Roster<Camera> {
public:
    enum class Clear {
        Sky,  // unless an earlier camera has already drawn there, as the far scenery's does
        Color,
        DepthOnly,
    };
    NESTED_ENUM_NAMES(Clear, Sky, Color, DepthOnly)

    // Of the running cameras that draw to the screen, the one tagged "MainCamera", else the last in order.
    static Handle<Camera> Main();

    Rect PixelRect() const;
    float Aspect() const;

    Vector3 WorldToViewport(Vector3 aPoint) const;
    Vector3 WorldToScreen(Vector3 aPoint) const;
    Vector3 ViewportToWorld(Vector3 aPoint) const;
    Vector3 ScreenToWorld(Vector3 aPoint) const;
    Vector3 ScreenToViewport(Vector3 aPoint) const;
    Vector3 ViewportToScreen(Vector3 aPoint) const;
    // From the near plane.
    Ray ScreenPointToRay(Vector2 aPoint) const;

    // Half the height of the view at distance 1.
    float Spread() const;

    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearPlane = 0.3f;
    float farPlane = 3000.0f;
    int order = 0;  // lower ones are drawn first
    Clear clear = Clear::Sky;
    Color background = Color::black;  // also when the scene has no sky
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<int> onlyLayers;  // empty for all
    std::vector<int> hiddenLayers;
    FIELDS(Camera, fieldOfView, nearPlane, farPlane, order, clear, background, viewport, onlyLayers,
           hiddenLayers)

    LayerMask VisibleLayers() const;

    std::array<float, layerCount> layerCullDistances{};  // spherical; 0 is the far plane
    Asset<Texture> target;                               // none is the screen

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

/*
 * Converts points between world, viewport and screen, with viewport space as the middle step for
 * both directions. PixelRect and Spread supply the view's size in pixels and its opening, so the
 * conversions follow the current target, viewport and field of view. It also chooses the main
 * camera and works out which layers a camera sees.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"

Handle<Camera> Camera::Main() {
    Camera* last = nullptr;
    for (Camera* camera : Running()) {
        if (camera->target) continue;
        if (camera->Object().Tag() == "MainCamera") return camera;
        // On equal order the later one in the roster wins.
        if (!last || camera->order >= last->order) last = camera;
    }
    return last;
}

Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(target ? target->Width() : Screen::Width());
    const auto height = static_cast<float>(target ? target->Height() : Screen::Height());
    // At least one pixel each way, so that Aspect and ScreenToViewport never divide by zero.
    return {viewport.x * width, viewport.y * height, std::max(viewport.width * width, 1.0f),
            std::max(viewport.height * height, 1.0f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

float Camera::Spread() const {
    // The clamp keeps the tangent positive and finite; at 180 degrees the view would have no
    // bounded height.
    return std::tan(ToRadians(Clamp(fieldOfView, 0.1f, 179.0f) * 0.5f));
}

Vector3 Camera::WorldToViewport(Vector3 aPoint) const {
    const Vector3 local = Object().InverseTransformDirection(aPoint - Object().Position());
    // A point level with the camera has no projection, and dividing by its depth would fail.
    if (local.z == 0.0f) return {};
    // At 90 degrees Spread is 1, so at depth 10 the view is 20 high and a point 5 up lands at
    // 0.75. Behind the camera the height is negative and the picture is mirrored, so check z
    // first.
    const float height = 2.0f * Spread() * local.z;
    return {0.5f + local.x / (height * Aspect()), 0.5f + local.y / height, local.z};
}

Vector3 Camera::ViewportToWorld(Vector3 aPoint) const {
    const float height = 2.0f * Spread() * aPoint.z;
    const Vector3 local{(aPoint.x - 0.5f) * height * Aspect(), (aPoint.y - 0.5f) * height, aPoint.z};
    return Object().Position() + Object().TransformDirection(local);
}

Vector3 Camera::ViewportToScreen(Vector3 aPoint) const {
    const Rect pixels = PixelRect();
    return {pixels.x + aPoint.x * pixels.width, pixels.y + aPoint.y * pixels.height, aPoint.z};
}

Vector3 Camera::ScreenToViewport(Vector3 aPoint) const {
    const Rect pixels = PixelRect();
    return {(aPoint.x - pixels.x) / pixels.width, (aPoint.y - pixels.y) / pixels.height, aPoint.z};
}

Vector3 Camera::WorldToScreen(Vector3 aPoint) const {
    return ViewportToScreen(WorldToViewport(aPoint));
}

Vector3 Camera::ScreenToWorld(Vector3 aPoint) const {
    return ViewportToWorld(ScreenToViewport(aPoint));
}

Ray Camera::ScreenPointToRay(Vector2 aPoint) const {
    // A point far ahead keeps the direction precise a long way from the origin.
    constexpr float ahead = 100.0f;
    return {ScreenToWorld({aPoint.x, aPoint.y, nearPlane}),
            ScreenToWorld({aPoint.x, aPoint.y, ahead}) - Object().Position()};
}

LayerMask Camera::VisibleLayers() const {
    const auto maskOf = [](const std::vector<int>& aLayers) {
        LayerMask mask = 0;
        // Numbers outside the layer range are skipped.
        for (const int layer : aLayers) mask |= layer >= 0 && layer < layerCount ? MaskOf(layer) : 0;
        return mask;
    };
    // Hiding wins: with only 3 and 5 listed and 5 hidden, just 3 is left.
    return (onlyLayers.empty() ? allLayers : maskOf(onlyLayers)) & ~maskOf(hiddenLayers);
}

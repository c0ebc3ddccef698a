#pragma once

#include <optional>
#include <utility>

#include "engine/math/Bounds.h"
#include "engine/render/Image.h"
#include "engine/scene/Handle.h"
#include "view/ViewOptions.h"

class Camera;
class SceneObject;

struct Photograph {
    Image image;
    std::string caption;
};

// Stages one resource, and takes a picture from each viewpoint at each time. One without an environment of
// its own stands on a plain under a sky.
class Photographer {
public:
    Photographer(const ViewOptions& anOptions, const std::string& anAddress);
    ~Photographer();

    std::vector<Photograph> Shoot();
    // Whether the resource holds nothing to draw, as a weapon that is part of its vehicle does.
    bool ShowsNothing() const;

private:
    void AddBackdrop() const;
    void RunUntil(float aTime);
    Bounds SubjectBounds() const;
    void ShootViewpoints();
    void Snap(Vector3 aPosition, Quaternion aRotation, float aFieldOfView, const std::string& aPlace);

    const ViewOptions& options;
    Handle<SceneObject> subject;
    Handle<Camera> camera;
    float time = 0.0f;
    std::optional<std::pair<Vector3, float>> framing;  // centre and radius
    std::vector<Photograph> photographs;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Image.h"
#include "engine/scene/Handle.h"

class Camera;
class SceneObject;

namespace bake {

class Job;

// How a model is shown by itself. With the yaw at 0 it faces the camera; a positive one turns its nose left.
struct IconShot {
    int width = 256;
    int height = 256;
    float yaw = 40.0f;
    float pitch = 16.0f;  // looking down
    float fieldOfView = 22.0f;
    float margin = 0.04f;  // of the picture, on each side
};

// A view of a scene by its own light and sky.
struct SceneShot {
    int width = 512;
    int height = 288;
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 55.0f;
};

// Takes pictures of baked scene files with the game's own renderer, for jobs of the Render stage. Only what
// can be seen is loaded, never a game component, and all of it becomes an input of the job. Make one per job.
class Studio {
public:
    explicit Studio(Job& aJob);

    // The model fills the picture, on a transparent ground. `aStandUp` may pose the placed model as the
    // game's set-up would before it is framed.
    Image Icon(const std::string& anAddress, const IconShot& aShot,
               const std::function<void(SceneObject&)>& aStandUp = {});

    // Puts a scene file on the stage for Picture; the caller may look through it and destroy it.
    Handle<SceneObject> Place(const std::string& anAddress);
    Image Picture(const SceneShot& aShot);

private:
    Json VisibleObjects(const std::string& anAddress);
    Json VisiblePart(Json anObject);
    void DependOnResources(const Json& aValue);
    void Frame(const SceneObject& aModel, const IconShot& aShot);
    Image Render(int aWidth, int aHeight);

    Job& job;
    Handle<Camera> camera;
};

}  // namespace bake

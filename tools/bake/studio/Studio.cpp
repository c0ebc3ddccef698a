/*
 * Renders pictures of baked scenes with a single camera that is set up anew for each shot. A scene
 * is read as JSON, prefabs are merged into the objects that use them, and components that cannot
 * be seen are dropped, while the resources named by the rest are recorded as inputs of the job.
 * What remains is placed under one stage object. An icon places, frames, renders and destroys its
 * model in one call, whereas a scene picture shows what the caller has placed before.
 */
#include "bake/studio/Studio.h"

#include <nlohmann/json.hpp>
#include <set>

#include "bake/core/Job.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneFile.h"

namespace bake {
namespace {

// Pictures are rendered this many times larger each way and then scaled down, which smooths the
// edges: 256 pixels are drawn as 768.
constexpr int oversampling = 3;
constexpr int framingRounds = 6;
constexpr float farthestScenery = 13000.0f;

bool IsVisibleComponent(const Json& aComponent) {
    static const std::set<std::string> classes = {"MeshRenderer", "SkinnedMeshRenderer", "Light",
                                                  "Environment"};
    // A component without a class counts as not visible.
    return classes.contains(aComponent.value("class", ""));
}

// What will be drawn: a model may carry a switched-off mesh that lends the game its bounds.
std::vector<Vector3> WorldPoints(const SceneObject& aModel) {
    std::vector<Vector3> points;
    for (const Handle<MeshRenderer>& renderer : aModel.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        for (Vector3 point : renderer->mesh->positions)
            points.push_back(renderer->Object().TransformPoint(point));
    }
    // Bones bend a skinned mesh, so only the box around its pose is known.
    for (const Handle<SkinnedMeshRenderer>& renderer : aModel.GetAllInChildren<SkinnedMeshRenderer>()) {
        if (!renderer->IsEnabled() || renderer->IsEmpty()) continue;
        const Bounds bounds = renderer->WorldBounds();
        // The three bits of the number choose the side on each axis: corner 5 has bits 1 and 4, so
        // it lies at plus x, minus y and plus z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 toward{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                 corner & 4 ? 1.0f : -1.0f};
            points.push_back(bounds.center + Scale(bounds.extents, toward));
        }
    }
    return points;
}

}  // namespace

Studio::Studio(Job& aJob) : job(aJob) {
    Resources::SetRoot(job.OutputFolder());
    InstallRender();
    camera = SceneObject::Create("Camera")->Add<Camera>();
}

Image Studio::Icon(const std::string& anAddress, const IconShot& aShot,
                   const std::function<void(SceneObject&)>& aStandUp) {
    const Handle<SceneObject> model = Place(anAddress);
    // Posing comes before framing, because the frame is fitted to the points as they stand then.
    if (aStandUp) aStandUp(*model);
    // The sun is a child of the model, so it goes away together with it.
    const Handle<Light> sun = SceneObject::Create("Sun", model)->Add<Light>();
    sun->type = Light::Type::Directional;
    sun->color = {1.0f, 0.96f, 0.88f};
    sun->shadows = Light::Shadows::None;
    // The camera turns by 180 minus the yaw, so the light stays 35 degrees to its side whichever
    // way the model is shown.
    sun->Object().SetEulerAngles({48.0f, 215.0f - aShot.yaw, 0.0f});

    camera->clear = Camera::Clear::Color;
    camera->background = Color::clear;
    Frame(*model, aShot);
    Image icon = Render(aShot.width, aShot.height);
    model->DestroyNow();
    return icon;
}

Handle<SceneObject> Studio::Place(const std::string& anAddress) {
    // All root objects become children of one stage, so a single handle is enough to destroy the
    // whole scene.
    const Json stage = {{"name", "Stage"}, {"children", VisibleObjects(anAddress)}};
    return SceneFile(Json{{"objects", Json::array({stage})}}.dump(), anAddress).Place().front();
}

Image Studio::Picture(const SceneShot& aShot) {
    // Icons use the same camera, so the clear mode, field of view, planes and pose that they leave
    // behind are replaced here.
    camera->clear = Camera::Clear::Sky;
    camera->fieldOfView = aShot.fieldOfView;
    camera->nearPlane = 0.5f;
    camera->farPlane = farthestScenery;
    camera->Object().SetPose(aShot.position, aShot.rotation);
    return Render(aShot.width, aShot.height);
}

Json Studio::VisibleObjects(const std::string& anAddress) {
    Json objects = ParseJson(job.ReadBaked(anAddress + ".scene")).at("objects");
    for (Json& object : objects) object = VisiblePart(object);
    return objects;
}

Json Studio::VisiblePart(Json anObject) {
    Json visible = Json::object();
    // The prefab's first object is the base. The fields set below override its own, while
    // components and children are added to those it brings.
    if (anObject.contains("prefab")) visible = VisibleObjects(anObject["prefab"]).at(0);
    for (const char* key : {"name", "active", "position", "rotation", "scale"}) {
        if (anObject.contains(key)) visible[key] = anObject[key];
    }
    for (Json& component : anObject["components"]) {
        if (!IsVisibleComponent(component)) continue;
        // This has to happen before the resources are recorded, or the far mesh would become an
        // input as well.
        component.erase("farMesh");
        DependOnResources(component);
        visible["components"].push_back(component);
    }
    for (const Json& child : anObject["children"]) visible["children"].push_back(VisiblePart(child));
    return visible;
}

// Walks through nested values and takes each string with a slash for a resource address. The part
// from "#" on is cut off, so "Textures/2D/ui#play" counts as "Textures/2D/ui".
void Studio::DependOnResources(const Json& aValue) {
    if (aValue.is_structured()) {
        for (const Json& member : aValue) DependOnResources(member);
    }
    if (!aValue.is_string()) return;
    const std::string& text = aValue.get_ref<const std::string&>();
    if (text.find('/') == std::string::npos) return;
    const std::string file = text.substr(0, text.find('#'));
    job.DependOnBaked(file + ".");
    // A material names further resources, such as its textures, so its content is searched in the
    // same way.
    if (std::filesystem::exists(job.OutputFolder() / (file + ".material"))) {
        DependOnResources(ParseJson(job.ReadBaked(file + ".material")));
    }
}

// Perspective shifts the outline as the camera moves, so the fit is found by closing in on it.
void Studio::Frame(const SceneObject& aModel, const IconShot& aShot) {
    const Quaternion view = Quaternion::Euler(aShot.pitch, 180.0f - aShot.yaw, 0.0f);
    std::vector<Vector3> points = WorldPoints(aModel);
    if (points.empty()) Raise("{} has nothing to show", aModel.Child(0)->Name());
    Bounds bounds{view.Inverse() * points.front()};
    // The points are turned into the camera's axes, so that from here on z is depth and x and y
    // lie in the picture.
    for (Vector3& point : points) bounds.Encapsulate(point = view.Inverse() * point);

    camera->fieldOfView = aShot.fieldOfView;
    const float spread = camera->Spread() * (1.0f - 2.0f * aShot.margin);
    const float aspect = static_cast<float>(aShot.width) / static_cast<float>(aShot.height);
    const float radius = bounds.extents.Length();
    // The start lies well outside the model, so that the depths which the projection divides by
    // are positive.
    Vector3 eye = bounds.center + Vector3::back * (radius / spread + radius);
    for (int round = 0; round < framingRounds; ++round) {
        const auto project = [&](Vector3 aPoint) { return (aPoint - eye) / (aPoint.z - eye.z); };
        Bounds seen{project(points.front())};
        for (Vector3 point : points) seen.Encapsulate(project(point));
        const float distance = bounds.center.z - eye.z;
        // A fill of 1 means that the outline just fits within the margins. At 0.5 it takes up half
        // the room, so the distance is halved; the wider picture side is allowed for by the
        // aspect.
        const float fill = std::max(seen.extents.x / aspect, seen.extents.y) / spread;
        eye = {eye.x + seen.center.x * distance, eye.y + seen.center.y * distance,
               bounds.center.z - distance * fill};
    }
    // The planes enclose the model with a tenth to spare. The radius sets a lower limit, so the
    // near plane stays above zero even if the camera comes very close.
    camera->nearPlane = std::max(bounds.Min().z - eye.z, radius * 0.1f) * 0.9f;
    camera->farPlane = (bounds.Max().z - eye.z) * 1.1f;
    // The eye was found in the camera's axes and has to be turned back into the world.
    camera->Object().SetPose(view * eye, view);
}

Image Studio::Render(int aWidth, int aHeight) {
    return Graphics::Render(*camera, aWidth * oversampling, aHeight * oversampling).Resized(aWidth, aHeight);
}

}  // namespace bake

/*
 * Builds the small scenes that the render tests photograph and reads single pixels back from the
 * pictures. Meshes and materials are made afresh on each call, so a test may change its own
 * without touching another's. Place and MakeCamera hang components on new scene objects and return
 * handles, which a caller may drop while the object stays in the scene. Seen projects a world
 * point through the camera and leaves the pixel lookup to Sample.
 */
#include "Stage.h"

#include "engine/render/Environment.h"

namespace stage {

Asset<Mesh> Square(float aSize) {
    auto mesh = MakeAsset<Mesh>();
    const float h = aSize * 0.5f;
    mesh->positions = {{-h, -h, 0.0f}, {-h, h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}};
    mesh->normals.assign(4, -Vector3::forward);
    mesh->uvs = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Both triangles run clockwise as seen from -z, which makes that side the front. They share
    // the diagonal from corner 1 to corner 2; swapping two indices would turn a triangle away and
    // have it culled.
    mesh->parts = {{0, 1, 2, 2, 1, 3}};
    mesh->Changed();
    return mesh;
}

Asset<Mesh> Cube() {
    auto mesh = MakeAsset<Mesh>();
    mesh->parts.resize(1);
    // Each face from the square above, turned so that its -z points out of the box.
    const Quaternion turns[] = {Quaternion::identity,          Quaternion::Euler({0, 180, 0}),
                                Quaternion::Euler({0, 90, 0}), Quaternion::Euler({0, -90, 0}),
                                Quaternion::Euler({90, 0, 0}), Quaternion::Euler({-90, 0, 0})};
    const Asset<Mesh> face = Square();
    for (const Quaternion& turn : turns) {
        // Indices of the square count from 0, so each face adds the number of vertices already
        // there: for the second face, 2, 1, 3 becomes 6, 5, 7. Faces don't share corners, because
        // each needs its own normals.
        const auto first = static_cast<uint32_t>(mesh->positions.size());
        for (size_t i = 0; i < face->positions.size(); ++i) {
            // The square is pushed half a unit along -z before it is turned, so the turn carries
            // it to its side of the box: the 180° turn takes its centre from z = -0.5 to 0.5.
            mesh->positions.push_back(turn * (face->positions[i] - Vector3::forward * 0.5f));
            mesh->normals.push_back(turn * face->normals[i]);
            mesh->uvs.push_back(face->uvs[i]);
        }
        for (const uint32_t index : face->parts[0]) mesh->parts[0].push_back(first + index);
    }
    mesh->Changed();
    return mesh;
}

Asset<Material> Plain(Color aColor, Material::Shader aShader) {
    auto material = MakeAsset<Material>();
    material->color = aColor;
    material->shader = aShader;
    // Fog would blend the colour with distance, and tests compare it exactly.
    material->fog = false;
    return material;
}

Handle<MeshRenderer> Place(const Asset<Mesh>& aMesh, const Asset<Material>& aMaterial, Vector3 aPosition,
                           Quaternion aRotation, Vector3 aScale) {
    const Handle<SceneObject> object = SceneObject::Create("Shape");
    object->SetPose(aPosition, aRotation);
    object->SetLocalScale(aScale);
    const Handle<MeshRenderer> renderer = object->Add<MeshRenderer>();
    renderer->mesh = aMesh;
    renderer->materials = {aMaterial};
    return renderer;
}

Handle<Camera> MakeCamera(float aFieldOfView) {
    const Handle<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->fieldOfView = aFieldOfView;
    camera->clear = Camera::Clear::Color;
    camera->background = Color::black;
    return camera;
}

Color32 Sample(const Image& anImage, float anX, float aY) {
    // A share of exactly 1 would give column 320 in a picture 320 wide; the clamp makes it 319. A
    // point outside the picture thus reads the nearest edge pixel instead of failing.
    return anImage.At(
        std::clamp(static_cast<int>(anX * static_cast<float>(anImage.width)), 0, anImage.width - 1),
        std::clamp(static_cast<int>(aY * static_cast<float>(anImage.height)), 0, anImage.height - 1));
}

Color32 Seen(const Image& anImage, const Camera& aCamera, Vector3 aPoint) {
    const Vector3 viewport = aCamera.WorldToViewport(aPoint);
    // The viewport counts y from the bottom but the rows run from the top: a point at 0.75 is read
    // at 0.25, row 45 of 180.
    return Sample(anImage, viewport.x, 1.0f - viewport.y);
}

Floor::Floor() {
    // The square faces -z, and a quarter turn about x makes it face up.
    Place(Square(60.0f), Plain(Color::gray, Material::Shader::Lit), Vector3::zero,
          Quaternion::Euler(90, 0, 0));
    camera->Object().SetPosition({0.0f, 9.0f, -7.0f});
    // The direction depends on where the camera stands, so it is moved first.
    camera->Object().LookAt({0.0f, 0.0f, 3.0f});
}

Handle<Light> MakeLight(Light::Type aType, Vector3 aPosition, Vector3 anAngles) {
    const Handle<Light> light = SceneObject::Create("Light")->Add<Light>();
    light->type = aType;
    light->Object().SetPose(aPosition, Quaternion::Euler(anAngles));
    return light;
}

void DimAmbient() {
    Environment& environment = *SceneObject::Create("Environment")->Add<Environment>();
    // Sky and ground get the same value, so the faint light doesn't vary with the way a surface
    // faces.
    environment.ambientSky = environment.ambientGround = Color{0.1f, 0.1f, 0.1f};
}

int Brightness(Color32 aColor) {
    // The sum is an int, so white gives 765 and does not wrap at 255. Alpha is left out.
    return aColor.r + aColor.g + aColor.b;
}

}  // namespace stage

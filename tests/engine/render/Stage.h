#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

// A small set for pictures: a camera at the origin looking along +z, and helpers that place flat squares
// and boxes with materials made on the spot. Pictures come back from the offscreen renderer, so what a test
// reads is what Mesa drew.
namespace stage {

// A square of side aSize in the object's xy plane, facing along -z, that is towards a camera behind it.
Asset<Mesh> Square(float aSize = 1.0f);
// A closed box of unit size, faces outwards.
Asset<Mesh> Cube();

Asset<Material> Plain(Color aColor, Material::Shader aShader = Material::Shader::Unlit);

Handle<MeshRenderer> Place(const Asset<Mesh>& aMesh, const Asset<Material>& aMaterial, Vector3 aPosition,
                           Quaternion aRotation = Quaternion::identity, Vector3 aScale = Vector3::one);

// Looking along +z from the origin, clearing to black.
Handle<Camera> MakeCamera(float aFieldOfView = 60.0f);

// The pixel at a share of the width and height, from the top left, as the picture's rows run.
Color32 Sample(const Image& anImage, float anX, float aY);
// Where a world point shows in a picture of that camera.
Color32 Seen(const Image& anImage, const Camera& aCamera, Vector3 aPoint);
int Brightness(Color32 aColor);  // r + g + b

constexpr int width = 320, height = 180;  // of most pictures

// A lit grey floor through the origin, seen from above and behind.
struct Floor {
    Floor();
    Handle<Camera> camera = MakeCamera();
};

Handle<Light> MakeLight(Light::Type aType, Vector3 aPosition, Vector3 anAngles);
// Lamps then stand out against a faint ambient light.
void DimAmbient();

}  // namespace stage

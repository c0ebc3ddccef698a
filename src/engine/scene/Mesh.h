#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Resources.h"

struct Model;

// Triangles as plain data, for drawing and for colliders, addressed as "File#MeshName". A triangle a, b, c
// faces along Cross(b - a, c - a), and texture coordinates start at the bottom left. Every vertex list but
// the positions may be empty. Call Changed after editing one.
struct Mesh {
    using Container = Model;

    struct BoneWeights {
        std::array<uint8_t, 4> bones{};
        std::array<float, 4> weights{};
    };

    // What a module derived from the mesh and keeps with it. A copy of the mesh starts without.
    struct Derived : std::shared_ptr<void> {
        Derived() = default;
        Derived(const Derived&) : std::shared_ptr<void>() {}
        Derived& operator=(const Derived&) { return reset(), *this; }
        using std::shared_ptr<void>::operator=;
    };

    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<std::vector<uint32_t>> parts;  // the triangles' indices, one list per material slot

    std::vector<BoneWeights> skin;
    std::vector<std::string> boneNames;
    std::vector<Affine> bindPoses;  // from the mesh's space into each bone's

    Bounds bounds;
    uint32_t revision = 0;

    mutable Derived drawData;
    mutable Derived collisionData;

    // Works out the bounds and raises the revision, so that what was derived is made again.
    void Changed();
    void RecalculateNormals();
    size_t TriangleCount() const;
};

// The meshes of one binary glTF file. glTF is right-handed with texture coordinates from the top, so reading
// negates x, reverses each triangle and takes 1 - v. Each primitive becomes one part.
struct Model {
    static constexpr std::array extensions{".glb"};
    static Asset<Model> Load(const ResourceFile& aFile);

    // An empty name gives the first mesh.
    Asset<Mesh> Find(std::string_view aName) const;

    std::vector<Asset<Mesh>> meshes;
};

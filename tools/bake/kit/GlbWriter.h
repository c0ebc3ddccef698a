#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/kit/Geometry.h"

namespace tinygltf {
class Model;
}

namespace bake {

// Collects meshes into one binary glTF file, mirrored into glTF's right-handed space.
class GlbWriter {
public:
    GlbWriter();
    ~GlbWriter();

    // Makes one part for each of the materials, in their order. Returns the name to address the mesh by: the
    // wanted one, unless an equal mesh is already there or another has taken it. The placement only matters
    // to modelling tools.
    std::string AddMesh(const std::string& aWantedName, const Geometry& aGeometry,
                        const std::vector<std::string>& aMaterials, const Affine& aPlacement = {});

    // Lets bones move the mesh that was added last. Each comes with its resting place in the mesh's frame.
    void AddSkin(const std::vector<std::pair<std::string, Affine>>& aBones);

    bool IsEmpty() const { return meshByContent.empty(); }
    std::string Bytes() const;

private:
    struct Part;

    std::string UniqueName(const std::string& aWantedName) const;
    void AddPrimitive(const Part& aPart, const std::string& aMaterial, bool anIsSkinned);
    int AddView(std::string_view aBytes, int aTarget, size_t aStride);
    int AddAccessor(int aView, size_t anOffset, int aComponentType, int aType, size_t aCount);
    int MaterialIndex(const std::string& aName);

    std::unique_ptr<tinygltf::Model> model;
    std::map<std::string, int> meshByContent;
};

}  // namespace bake

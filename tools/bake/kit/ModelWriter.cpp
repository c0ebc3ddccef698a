/*
 * Turns node trees into a scene's JSON and one file of meshes. Object() walks a tree and, for a
 * node with geometry, has Renderer() add the meshes to the shared GlbWriter and build addresses
 * from the names it returns. A node with a skin blend takes a detour through SkinnedObject(),
 * which gathers the bones' geometry into one mesh and calls Object() again. The meshes are
 * complete once all roots have been walked, so their bytes are taken last.
 */
#include "bake/kit/ModelWriter.h"

#include <algorithm>

#include "bake/core/Job.h"
#include "bake/kit/GlbWriter.h"
#include "engine/base/Compression.h"
#include "engine/base/Error.h"

namespace bake {
namespace {

// Renderer() searches these lists as sorted ones, so the names have to come out of surfaces in
// ascending order. A surface without triangles takes no material slot.
std::vector<std::string> UsedMaterials(const Geometry& aGeometry) {
    std::vector<std::string> materials;
    for (const auto& [material, triangles] : aGeometry.surfaces) {
        if (!triangles.empty()) materials.push_back(material);
    }
    return materials;
}

Json ListOf(Vector3 aVector) {
    // Adding 0.0 turns a negative zero into a plain one: -0.00001 rounds to -0.0 and comes out as
    // 0.0.
    const auto tidy = [](float aValue) { return std::round(aValue * 1e4) / 1e4 + 0.0; };
    return {tidy(aVector.x), tidy(aVector.y), tidy(aVector.z)};
}

// In a node's components this text stands for the address of the node's own mesh.
void FillInMesh(Json& aComponents, const std::string& aMeshAddress) {
    for (Json& component : aComponents) {
        if (component.value("mesh", "") == ".") component["mesh"] = aMeshAddress;
    }
}

using Bones = std::vector<std::pair<std::string, Affine>>;

// Takes the geometry of a bone and its descendants into the skin.
void MoveIntoSkin(ModelNode& aBone, std::optional<size_t> aParent, float aBlend, Bones& aBones,
                  Geometry& aSkin) {
    const size_t index = aBones.size();
    // The index goes into one byte of each vertex, so 256 bones fit, numbered 0 to 255.
    if (index > UINT8_MAX) Raise("{}: there are too many bones", aBone.name);
    aBones.emplace_back(aBone.name, (aParent ? aBones[*aParent].second : Affine{}) * aBone.LocalPlacement());
    aBone.geometry.ForEachVertex([&](Vertex& aVertex) {
        // The parent's share falls from a half at the bone's origin to nothing at the blend
        // distance: with a blend of 0.2, a vertex 0.1 away gets 0.25, stored as 63. A bone without
        // a parent keeps its vertices to itself.
        const float share = aParent ? 0.5f * InverseLerp(aBlend, 0.0f, aVertex.position.Length()) : 0.0f;
        aVertex.bone = static_cast<uint8_t>(index);
        aVertex.secondBone = static_cast<uint8_t>(aParent.value_or(0));
        aVertex.secondShare = static_cast<uint8_t>(share * UINT8_MAX);
    });
    // The shares above need positions in the bone's own frame, so the move into the mesh's frame
    // comes after them. Emptying the bone makes Object() write it as a node without a mesh.
    aSkin.Add(std::exchange(aBone.geometry, {}), aBones[index].second);
    for (ModelNode& child : aBone.children) MoveIntoSkin(child, index, aBlend, aBones, aSkin);
}

class SceneWriter {
public:
    explicit SceneWriter(std::string anAddress) : address(std::move(anAddress)) {}

    Json Object(const ModelNode& aNode, const Affine& aParent, const Bones& aBones = {}) {
        if (aNode.skinBlend) return SkinnedObject(aNode, aParent);
        const Affine placement = aParent * aNode.LocalPlacement();
        Json object = {{"name", aNode.name}};
        if (aNode.position != Vector3::zero) object["position"] = ListOf(aNode.position);
        if (aNode.rotation != Vector3::zero) object["rotation"] = ListOf(aNode.rotation);
        if (aNode.scale != Vector3::one) object["scale"] = ListOf(aNode.scale);
        if (aNode.keys.is_object()) object.update(aNode.keys);
        if (!aNode.geometry.IsEmpty()) {
            const Json renderer = Renderer(aNode, placement);
            if (!aBones.empty()) meshes.AddSkin(aBones);
            Json components = object.value("components", Json::array());
            FillInMesh(components, renderer["mesh"]);
            // With a renderer of false the mesh is still stored, and components can refer to it.
            if (aNode.renderer != false) components.insert(components.begin(), renderer);
            object["components"] = components;
        }
        for (const ModelNode& child : aNode.children) object["children"].push_back(Object(child, placement));
        return object;
    }

    const GlbWriter& Meshes() const { return meshes; }

private:
    Json SkinnedObject(ModelNode aNode, const Affine& aParent) {
        // Object() sends nodes with a blend here, so it has to be cleared or the two would call
        // each other forever. The node is a copy because its bones are emptied.
        const float blend = *std::exchange(aNode.skinBlend, {});
        Bones bones;
        for (ModelNode& bone : aNode.children) MoveIntoSkin(bone, {}, blend, bones, aNode.geometry);
        aNode.renderer["class"] = "SkinnedMeshRenderer";
        return Object(aNode, aParent, bones);
    }

    Json Renderer(const ModelNode& aNode, const Affine& aPlacement) {
        // Both meshes share the material slots, so those of the far one come first.
        const std::vector<std::string> farMaterials = UsedMaterials(aNode.farGeometry);
        std::vector<std::string> materials = UsedMaterials(aNode.geometry);
        if (!std::ranges::includes(materials, farMaterials)) {
            Raise("{}: the far version has a material that the near one lacks", aNode.name);
        }
        // With Glass, Metal and Wood near and Metal far, this gives Metal, Glass, Wood, so slot 0
        // fits both meshes.
        std::ranges::stable_partition(materials, [&](const std::string& aName) {
            return std::ranges::binary_search(farMaterials, aName);
        });

        const auto add = [&](const std::string& aName, const Geometry& aGeometry, const auto& aMaterials) {
            return address + "#" + meshes.AddMesh(aName, aGeometry, aMaterials, aPlacement);
        };
        Json renderer = {{"class", "MeshRenderer"}, {"mesh", add(aNode.name, aNode.geometry, materials)}};
        if (!farMaterials.empty())
            renderer["farMesh"] = add(aNode.name + "Far", aNode.farGeometry, farMaterials);
        for (const std::string& material : materials)
            renderer["materials"].push_back(MaterialAddress(material));
        if (aNode.renderer.is_object()) renderer.update(aNode.renderer);
        return renderer;
    }

    std::string address;
    GlbWriter meshes;
};

}  // namespace

void WriteModel(Job& aJob, const std::string& anAddress, const std::vector<ModelNode>& aRoots) {
    SceneWriter writer(anAddress);
    Json objects = Json::array();
    for (const ModelNode& root : aRoots) objects.push_back(writer.Object(root, {}));
    aJob.Write(anAddress + ".scene", Json{{"objects", objects}}.dump());
    // Geometry repeats itself so much that packing takes a track to a fifth of its size.
    if (!writer.Meshes().IsEmpty())
        aJob.Write(anAddress + ".glb", Compression::Pack(writer.Meshes().Bytes()));
}

std::string MaterialAddress(const std::string& aName) {
    if (aName.empty()) return "Materials/Kit/Matte";
    return aName.find('/') == std::string::npos ? "Materials/Kit/" + aName : aName;
}

}  // namespace bake

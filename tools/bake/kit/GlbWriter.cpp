/*
 * Assembles a binary glTF model in memory. AddMesh welds each material's triangles into a Part,
 * reuses a mesh of equal content or writes a new one through AddPrimitive, and adds a node that
 * places it. All data goes into one buffer, and views, accessors, materials and nodes refer to
 * each other by index, so they are only ever appended. Vertices and matrices are mirrored in x on
 * the way out. AddSkin works on the last node and so belongs right after its AddMesh; Bytes
 * encodes what has been gathered.
 */
#include "bake/kit/GlbWriter.h"

#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

#include "engine/base/Error.h"

namespace bake {
namespace {

// Vertices are welded by comparing raw bytes, and the same bytes go into the file. The members
// must therefore leave no padding and match the formats that AddPrimitive declares.
struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
    std::array<uint8_t, 4> joints, weights;  // only written for a skin
};
// Joints and weights stand last, so a rigid mesh can write just the bytes before them.
constexpr size_t rigidVertexSize = offsetof(PackedVertex, joints);

// Rounding lets vertices weld that differ only by arithmetic. Adding zero turns -0 into 0.
float Snap(float aValue) {
    // A power of two, so that the steps are exact in a float. 0.3 and 0.30001 both round to step
    // 2458 and become equal.
    constexpr float stepsPerUnit = 8192.0f;
    return Round(aValue * stepsPerUnit) / stepsPerUnit + 0.0f;
}

// Converts to glTF's right-handed axes. The corner order in Part and the matrices in
// MirroredMatrix depend on the same flip, so the three must change together.
Vector3 SnapMirrored(Vector3 aVector) {
    return {Snap(-aVector.x), Snap(aVector.y), Snap(aVector.z)};
}

// Normals are snapped before they are scaled to unit length, so nearly equal ones end up
// identical. The v coordinate is flipped because glTF counts it from the top: 0.25 becomes 0.75.
// The two weights add up to 255, so a second share of 55 leaves 200 for the first. An unused
// second bone is written as 0, or its leftover number would prevent welding.
PackedVertex Pack(const Vertex& aVertex) {
    return {SnapMirrored(aVertex.position),
            Unit(SnapMirrored(aVertex.normal)),
            {Snap(aVertex.uv.x), Snap(1.0f - aVertex.uv.y)},
            Color32::From(aVertex.color),
            {aVertex.bone, aVertex.secondShare > 0 ? aVertex.secondBone : uint8_t{0}},
            {static_cast<uint8_t>(UINT8_MAX - aVertex.secondShare), aVertex.secondShare}};
}

template <class T>
std::string_view BytesOf(const std::vector<T>& aList) {
    // Only borrows the list's memory, so the list must outlive the view and stay unchanged.
    return {reinterpret_cast<const char*>(aList.data()), aList.size() * sizeof(T)};
}

std::vector<double> MirroredMatrix(const Affine& aPlacement) {
    // Mirroring on both sides makes the matrix act on mirrored points as the placement does on the
    // original ones. An origin of (3, 1, 2) becomes (-3, 1, 2).
    const auto [x, y, z, origin] = mirrorX * aPlacement * mirrorX;

    // glTF stores matrices by column: the three axes, then the origin.
    return {x.x, x.y, x.z, 0.0, y.x, y.y, y.z, 0.0, z.x, z.y, z.z, 0.0, origin.x, origin.y, origin.z, 1.0};
}

// glTF wants the identity left out.
std::vector<double> NodeMatrix(const Affine& aPlacement) {
    const std::vector<double> matrix = MirroredMatrix(aPlacement);
    return matrix == MirroredMatrix({}) ? std::vector<double>() : matrix;
}

}  // namespace

struct GlbWriter::Part {
    explicit Part(const std::vector<Triangle>& aTriangles) {
        std::vector<PackedVertex> loose;
        // Negating x turns the winding around relative to the normal, so the last two corners
        // swap. Front faces come out counterclockwise, as glTF expects.
        for (const Triangle& t : aTriangles) loose.insert(loose.end(), {Pack(t[0]), Pack(t[2]), Pack(t[1])});
        const size_t count = loose.size();
        indices.resize(count);
        // With no index input, the remap table holds the welded vertex number of each loose corner
        // in order, so it serves directly as the index list. A flat square of two triangles goes
        // from 6 loose corners to 4 vertices and 6 indices.
        vertices.resize(meshopt_generateVertexRemap(indices.data(), nullptr, count, loose.data(), count,
                                                    sizeof(PackedVertex)));
        meshopt_remapVertexBuffer(vertices.data(), loose.data(), count, sizeof(PackedVertex), indices.data());
    }

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
};

GlbWriter::GlbWriter() : model(std::make_unique<tinygltf::Model>()) {
    model->asset.version = "2.0";
    model->asset.generator = "Gristmoor bake";
    model->buffers.resize(1);
    model->scenes.resize(1);
    model->defaultScene = 0;
}

// Defined where tinygltf::Model is complete, as the unique_ptr needs in order to delete it.
GlbWriter::~GlbWriter() = default;

std::string GlbWriter::AddMesh(const std::string& aWantedName, const Geometry& aGeometry,
                               const std::vector<std::string>& aMaterials, const Affine& aPlacement) {
    std::vector<Part> parts;
    std::string content;
    for (const std::string& material : aMaterials) {
        // Each listed material must exist in the geometry, or at() throws.
        const Part& part = parts.emplace_back(aGeometry.surfaces.at(material));
        content.append(material).append(BytesOf(part.vertices)).append(BytesOf(part.indices));
    }
    // Neither name nor placement is part of the key, so the same shape at two places becomes one
    // mesh with two nodes. The stored number is the index that a new mesh is about to take.
    const auto [mesh, isNew] = meshByContent.emplace(std::move(content), model->meshes.size());
    if (isNew) {
        const std::string name = UniqueName(aWantedName);
        model->meshes.emplace_back().name = name;
        const bool isSkinned = std::ranges::any_of(
            aGeometry.Triangles(), [](const Triangle& aTriangle) { return aTriangle[0].bone != 0; });
        for (size_t i = 0; i < parts.size(); ++i) AddPrimitive(parts[i], aMaterials[i], isSkinned);
    }
    model->scenes[0].nodes.push_back(static_cast<int>(model->nodes.size()));
    tinygltf::Node& node = model->nodes.emplace_back();
    node.name = aWantedName;
    node.mesh = mesh->second;
    node.matrix = NodeMatrix(aPlacement);
    // For a reused mesh this is the name it got when first added, which can differ from the wanted
    // one that the node carries.
    return model->meshes[mesh->second].name;
}

void GlbWriter::AddSkin(const std::vector<std::pair<std::string, Affine>>& aBones) {
    // This has to happen before the loop, which appends joint nodes and so changes which node is
    // the last.
    model->nodes.back().skin = static_cast<int>(model->skins.size());
    // glTF ignores the transform of a skinned mesh's own node; the joints alone place it.
    model->nodes.back().matrix.clear();
    tinygltf::Skin skin;
    std::vector<float> bindPoses;
    for (const auto& [name, placement] : aBones) {
        skin.joints.push_back(static_cast<int>(model->nodes.size()));
        tinygltf::Node& joint = model->nodes.emplace_back();
        joint.name = name;
        joint.matrix = NodeMatrix(placement);
        // The inverse takes a vertex from model space into the bone's space. The joints are not
        // nested in each other, so each placement is relative to the model and not to a parent
        // bone.
        for (double value : MirroredMatrix(placement.Inverse()))
            bindPoses.push_back(static_cast<float>(value));
    }
    skin.inverseBindMatrices = AddAccessor(AddView(BytesOf(bindPoses), 0, 0), 0,
                                           TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, aBones.size());
    model->scenes[0].nodes.push_back(static_cast<int>(model->nodes.size()));
    // One extra node holds all joints, because glTF requires them to share a root.
    model->nodes.emplace_back().children = skin.joints;
    model->skins.push_back(skin);
}

std::string GlbWriter::Bytes() const {
    std::ostringstream stream;
    // The two flags turn indentation off and the binary container on.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(model.get(), stream, false, true)) {
        Raise("cannot encode the model");
    }
    return std::move(stream).str();
}

std::string GlbWriter::UniqueName(const std::string& aWantedName) const {
    const std::string stem = aWantedName.empty() ? "Mesh" : aWantedName;
    const bool isTaken = std::ranges::count(model->meshes, stem, &tinygltf::Mesh::name) > 0;
    // The number is the index of the mesh about to be added: if "Wheel" is taken and two meshes
    // exist, the new one becomes "Wheel.2".
    return isTaken ? fmt::format("{}.{}", stem, model->meshes.size()) : stem;
}

void GlbWriter::AddPrimitive(const Part& aPart, const std::string& aMaterial, bool anIsSkinned) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = MaterialIndex(aMaterial);

    const size_t stride = anIsSkinned ? sizeof(PackedVertex) : rigidVertexSize;
    std::string bytes;
    // The stride cuts each vertex short when the mesh is rigid. All attributes share this one
    // interleaved view and differ only in their offsets.
    for (const PackedVertex& vertex : aPart.vertices)
        bytes.append(reinterpret_cast<const char*>(&vertex), stride);
    const int view = AddView(bytes, TINYGLTF_TARGET_ARRAY_BUFFER, stride);
    const auto attribute = [&](const char* aName, size_t anOffset, int aComponentType,
                               int aType) -> tinygltf::Accessor& {
        primitive.attributes[aName] =
            AddAccessor(view, anOffset, aComponentType, aType, aPart.vertices.size());
        return model->accessors.back();
    };
    constexpr int real = TINYGLTF_COMPONENT_TYPE_FLOAT;
    constexpr int byte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    attribute("NORMAL", offsetof(PackedVertex, normal), real, TINYGLTF_TYPE_VEC3);
    attribute("TEXCOORD_0", offsetof(PackedVertex, uv), real, TINYGLTF_TYPE_VEC2);
    attribute("COLOR_0", offsetof(PackedVertex, color), byte, TINYGLTF_TYPE_VEC4).normalized = true;
    if (anIsSkinned) {
        attribute("JOINTS_0", offsetof(PackedVertex, joints), byte, TINYGLTF_TYPE_VEC4);
        attribute("WEIGHTS_0", offsetof(PackedVertex, weights), byte, TINYGLTF_TYPE_VEC4).normalized = true;
    }
    // The reference is valid only until the next accessor is added, so the position comes last and
    // gets its limits before the indices are stored. glTF demands these limits for positions.
    tinygltf::Accessor& positions =
        attribute("POSITION", offsetof(PackedVertex, position), real, TINYGLTF_TYPE_VEC3);
    // The part must hold at least one vertex here.
    Vector3 min = aPart.vertices.front().position;
    Vector3 max = min;
    for (const PackedVertex& vertex : aPart.vertices) {
        min = Min(min, vertex.position);
        max = Max(max, vertex.position);
    }
    positions.minValues = {min.x, min.y, min.z};
    positions.maxValues = {max.x, max.y, max.z};

    // glTF reserves the index 65535, so 65534 vertices still fit 16 bits and 65535 switch to 32.
    // In that case the shortened copy below goes unused.
    const bool isShort = aPart.vertices.size() < UINT16_MAX;
    const std::vector<uint16_t> shortIndices(aPart.indices.begin(), aPart.indices.end());
    const int indexView = AddView(isShort ? BytesOf(shortIndices) : BytesOf(aPart.indices),
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, 0);
    const int indexType =
        isShort ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    primitive.indices = AddAccessor(indexView, 0, indexType, TINYGLTF_TYPE_SCALAR, aPart.indices.size());
    model->meshes.back().primitives.push_back(primitive);
}

int GlbWriter::AddView(std::string_view aBytes, int aTarget, size_t aStride) {
    std::vector<unsigned char>& buffer = model->buffers[0].data;
    tinygltf::BufferView& view = model->bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = aBytes.size();
    view.byteStride = aStride;
    view.target = aTarget;
    buffer.insert(buffer.end(), aBytes.begin(), aBytes.end());
    // Padding to a multiple of 4 keeps the next view aligned: 10 bytes grow to 12. The view's own
    // length, set above, leaves the padding out.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    return static_cast<int>(model->bufferViews.size()) - 1;
}

int GlbWriter::AddAccessor(int aView, size_t anOffset, int aComponentType, int aType, size_t aCount) {
    tinygltf::Accessor& accessor = model->accessors.emplace_back();
    accessor.bufferView = aView;
    accessor.byteOffset = anOffset;
    accessor.componentType = aComponentType;
    accessor.type = aType;
    // Counts whole elements, such as vectors or matrices, not bytes or single numbers.
    accessor.count = aCount;
    return static_cast<int>(model->accessors.size()) - 1;
}

int GlbWriter::MaterialIndex(const std::string& aName) {
    const auto found = std::ranges::find(model->materials, aName, &tinygltf::Material::name);
    // Taken before the insertion, which would invalidate the iterator. For an unknown name it
    // equals the list's size, which is the new material's index.
    const int index = static_cast<int>(found - model->materials.begin());
    if (found == model->materials.end()) {
        tinygltf::Material& material = model->materials.emplace_back();
        material.name = aName;
        material.emissiveFactor = {0.0, 0.0, 0.0};
        // glTF takes a missing metallic factor as 1, so it has to be set to 0 explicitly.
        material.pbrMetallicRoughness.metallicFactor = 0.0;
    }
    return index;
}

}  // namespace bake

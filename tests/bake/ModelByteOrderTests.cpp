/*
 * Builds two-mesh models in memory with tinygltf, writes each as a binary glTF file into a scratch
 * folder, loads it through Model::Load and compares every position with what was written. The
 * layouts differ only in where the two meshes' bytes lie in the one shared buffer, or in whether
 * both meshes read the same bytes.
 */
#include <tiny_gltf.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Resources.h"
#include "support/TestSupport.h"

// The loader gives back the pages of a model's bytes once no mesh still to be read needs them. Whatever the
// order of the bytes, every mesh must still read what was written.

namespace {

// At 12 bytes a position this is 36 000 bytes a mesh, just under nine pages of 4 KiB.
constexpr size_t vertexCount = 3000;  // a few pages of positions per mesh

// The seeds keep the meshes apart: 1 gives 1 to 9000 and 50000 gives 50000 to 58999, so bytes read
// from the wrong mesh cannot match. Whole numbers this small are exact in a float, which allows
// comparing for equality.
std::vector<float> Positions(float aSeed) {
    std::vector<float> values;
    for (size_t i = 0; i < 3 * vertexCount; ++i) values.push_back(aSeed + static_cast<float>(i));
    return values;
}

// A mesh of unindexed triangles, its positions at `anOffset` bytes into the buffer.
int AddMesh(tinygltf::Model& aModel, const std::vector<float>& somePositions, size_t anOffset) {
    std::vector<unsigned char>& bytes = aModel.buffers[0].data;
    // Only ever grows the buffer. With the second mesh's bytes first, the first call makes it 72
    // 000 bytes, and the second call, at offset 0, must not cut that back to 36 000.
    bytes.resize(std::max(bytes.size(), anOffset + somePositions.size() * sizeof(float)));
    std::memcpy(bytes.data() + anOffset, somePositions.data(), somePositions.size() * sizeof(float));
    tinygltf::BufferView& view = aModel.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = anOffset;
    view.byteLength = somePositions.size() * sizeof(float);
    tinygltf::Accessor& accessor = aModel.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(aModel.bufferViews.size()) - 1;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = TINYGLTF_TYPE_VEC3;
    accessor.count = somePositions.size() / 3;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = static_cast<int>(aModel.accessors.size()) - 1;
    aModel.meshes.emplace_back().primitives.push_back(primitive);
    // The accessor's index, by which another mesh can be pointed at the same positions.
    return primitive.attributes["POSITION"];
}

void ExpectPositions(const Mesh& aMesh, const std::vector<float>& someWritten) {
    ASSERT_EQ(aMesh.positions.size() * 3, someWritten.size());
    for (size_t i = 0; i < aMesh.positions.size(); ++i) {
        // The loader flips the x axis, so a written (1, 2, 3) is expected back as (-1, 2, 3).
        const Vector3 expected{-someWritten[3 * i], someWritten[3 * i + 1], someWritten[3 * i + 2]};
        ASSERT_EQ(aMesh.positions[i], expected) << "vertex " << i;
    }
}

}  // namespace

TEST(ModelBytes, EveryMeshReadsWhatWasWrittenWhereverItsBytesLie) {
    const std::vector<float> first = Positions(1.0f), second = Positions(50000.0f);
    const size_t size = first.size() * sizeof(float);
    const struct {
        const char* name;
        size_t firstAt, secondAt;
        bool secondSharesFirst;
    } layouts[] = {
        {"in reading order", 0, size, false},
        {"the second mesh's bytes first", size, 0, false},
        {"the second mesh reading the first one's bytes", 0, size, true},
    };
    ScratchFolder folder;
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        tinygltf::Model source;
        source.buffers.emplace_back();
        const int firstAccessor = AddMesh(source, first, layout.firstAt);
        AddMesh(source, second, layout.secondAt);
        // The second mesh's own bytes stay in the file, but no mesh refers to them. Both meshes
        // now need bytes 0 to 35 999, so these must outlive the reading of the first.
        if (layout.secondSharesFirst) source.meshes[1].primitives[0].attributes["POSITION"] = firstAccessor;
        source.asset.version = "2.0";
        std::ostringstream stream;
        // The last two arguments turn pretty printing off and the binary form on.
        ASSERT_TRUE(tinygltf::TinyGLTF().WriteGltfSceneToStream(&source, stream, false, true));
        const std::filesystem::path path = folder.Path() / "Order.glb";
        WriteFile(path, stream.str());

        const Asset<Model> model = Model::Load({path, "Order", "Order"});
        ASSERT_EQ(model->meshes.size(), 2u);
        ExpectPositions(*model->meshes[0], first);
        ExpectPositions(*model->meshes[1], layout.secondSharesFirst ? first : second);
    }
}

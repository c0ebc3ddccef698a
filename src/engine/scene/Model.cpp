/*
 * Reads a glTF file into a Model: Model::Load gets the unpacked bytes, has them parsed, turns each
 * glTF mesh into a Mesh and then adds the skins. Vertex data, indices and bind matrices all pass
 * through ForEachElement, which checks bounds and hands over one Element at a time. ParseInPlace
 * and ReleaseBelow keep memory low: the first lets the parser take over the loaded bytes, the
 * second drops the pages that no later read needs. That depends on order, so StillNeededFrom is
 * worked out before the first mesh is read, and it assumes that meshes go by index and skins come
 * last.
 */
#include <sys/mman.h>
#include <tiny_gltf.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/base/Compression.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/FunctionRef.h"
#include "engine/scene/Mesh.h"

namespace {

// Copies the bytes out, because a component may lie at an address that its type could not be read
// from directly. A normalized integer is divided by its type's maximum, so that a byte of 51 gives
// 51 / 255 = 0.2 and 255 gives 1.
template <class Stored>
double ReadNumber(const unsigned char* aBytes, bool aNormalized) {
    Stored number;
    std::memcpy(&number, aBytes, sizeof number);
    return aNormalized ? static_cast<double>(number) / std::numeric_limits<Stored>::max() : number;
}

double ReadComponent(const unsigned char* aBytes, const tinygltf::Accessor& anAccessor) {
    switch (anAccessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(aBytes, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(aBytes, anAccessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadNumber<uint16_t>(aBytes, anAccessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(aBytes, false);
        default: Raise("component type {} is not supported", anAccessor.componentType);
    }
}

// One element of an accessor. Parts that it lacks read as 1, which suits a colour without alpha.
struct Element {
    float operator[](size_t anIndex) const { return static_cast<float>(parts[anIndex]); }
    Vector3 Mirrored(size_t aFirst = 0) const {
        return {-(*this)[aFirst], (*this)[aFirst + 1], (*this)[aFirst + 2]};
    }

    // Doubles hold every 32-bit index exactly, where a float would start to round above 16777216.
    // So indices are read from here and not through the operator. Sixteen is the size of a 4x4
    // matrix, the widest element.
    std::array<double, 16> parts;
};

// Visits the elements in order. One Element is filled again for each call, so a visitor must copy
// what it wants to keep. A negative or unknown accessor, view or buffer number raises through
// at().
void ForEachElement(const tinygltf::Model& aModel, int anAccessor,
                    FunctionRef<void(const Element&)> aVisitor) {
    const tinygltf::Accessor& accessor = aModel.accessors.at(anAccessor);
    const tinygltf::BufferView& view = aModel.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = aModel.buffers.at(view.buffer).data;
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    // The library reports an unknown type or a bad stride as a value below one. Such a stride
    // would become a huge offset in the unsigned sum below.
    if (width <= 0 || size <= 0 || stride <= 0) Raise("accessor {} is malformed", anAccessor);

    Element element;
    element.parts.fill(1.0);
    for (size_t i = 0; i < accessor.count; ++i) {
        const size_t start = view.byteOffset + accessor.byteOffset + i * stride;
        // The first test keeps the subtraction from wrapping. With 100 bytes, a 12-byte position
        // at 90 has only 10 left and raises.
        if (start > bytes.size() ||
            bytes.size() - start < static_cast<size_t>(width) * static_cast<size_t>(size)) {
            Raise("accessor {} runs past its buffer", anAccessor);
        }
        for (int k = 0; k < width; ++k) element.parts[k] = ReadComponent(&bytes[start + k * size], accessor);
        aVisitor(element);
    }
}

// Adds one primitive's vertices to the end of the mesh's lists and keeps each list either empty or
// as long as the positions. If 100 vertices without colours are followed by 50 with them, the
// colours are first filled with 100 whites and then get their 50.
void AppendVertices(const tinygltf::Model& aModel, const tinygltf::Primitive& aPrimitive, Mesh& aMesh) {
    const size_t first = aMesh.positions.size();
    // A list that only some primitives have is padded for the others.
    const auto read = [&]<class T>(const char* anAttribute, std::vector<T>& aList, T aPadding,
                                   auto aConvert) {
        if (const auto accessor = aPrimitive.attributes.find(anAttribute);
            accessor != aPrimitive.attributes.end()) {
            aList.resize(first, aPadding);
            ForEachElement(aModel, accessor->second,
                           [&](const Element& anElement) { aList.push_back(aConvert(anElement)); });
        }
        // Runs also when the primitive lacks the attribute, so that a list begun by an earlier
        // primitive keeps up. It cuts off surplus entries as well.
        if (!aList.empty()) aList.resize(aMesh.positions.size(), aPadding);
    };
    const auto mirrored = [](const Element& aPoint) { return aPoint.Mirrored(); };
    // Positions come first, because their new count is the length to which the other lists are
    // brought.
    read("POSITION", aMesh.positions, Vector3::zero, mirrored);
    read("NORMAL", aMesh.normals, Vector3::up, mirrored);
    read("TEXCOORD_0", aMesh.uvs, Vector2::zero, [](const Element& aUv) {
        return Vector2{aUv[0], 1.0f - aUv[1]};
    });
    read("COLOR_0", aMesh.colors, Color32::From(Color::white), [](const Element& aColor) {
        return Color32::From({aColor[0], aColor[1], aColor[2], aColor[3]});
    });
    read("WEIGHTS_0", aMesh.skin, Mesh::BoneWeights{}, [](const Element& aShares) {
        return Mesh::BoneWeights{.weights = {aShares[0], aShares[1], aShares[2], aShares[3]}};
    });
    // Joints fill in the entries that the weights made, so they must be read after them. Where
    // there is no entry for a vertex, at() raises.
    if (const auto joints = aPrimitive.attributes.find("JOINTS_0"); joints != aPrimitive.attributes.end()) {
        size_t vertex = first;
        ForEachElement(aModel, joints->second, [&](const Element& aBones) {
            auto& bones = aMesh.skin.at(vertex++).bones;
            for (size_t k = 0; k < bones.size(); ++k) bones[k] = static_cast<uint8_t>(ToInt(aBones[k]));
        });
    }
}

// Gathers all primitives of a glTF mesh into one Mesh with common vertex lists. Primitives with
// the same attribute accessors get the same vertex range, so their vertices are stored once and
// only their indices are added.
Asset<Mesh> ReadMesh(const tinygltf::Model& aModel, const tinygltf::Mesh& aSource) {
    auto mesh = MakeAsset<Mesh>();
    mesh->name = aSource.name;
    std::map<std::map<std::string, int>, std::pair<size_t, size_t>> ranges;  // primitives may share vertices
    for (const tinygltf::Primitive& primitive : aSource.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            Raise("mesh \"{}\" is not made of triangles", aSource.name);
        if (!ranges.contains(primitive.attributes)) {
            const size_t first = mesh->positions.size();
            AppendVertices(aModel, primitive, *mesh);
            ranges[primitive.attributes] = {first, mesh->positions.size() - first};
        }
        const auto range = ranges[primitive.attributes];
        std::vector<uint32_t>& indices = mesh->parts.emplace_back();
        const auto add = [&](double anIndex) {
            // Indices count from the primitive's own first vertex. If its range starts at 100 and
            // has 50 vertices, 3 becomes 103 and 50 raises. Written as a negation, the test turns
            // away NaN too, which a float component could hold.
            if (!(anIndex >= 0 && anIndex < range.second))
                Raise("mesh \"{}\" has an index out of range", aSource.name);
            indices.push_back(static_cast<uint32_t>(range.first + anIndex));
        };
        if (primitive.indices >= 0) {
            ForEachElement(aModel, primitive.indices, [&](const Element& anIndex) { add(anIndex.parts[0]); });
        } else {
            for (size_t i = 0; i < range.second; ++i) add(i);
        }
        // Drops an unfinished last triangle, so 8 indices become 6. The swap below relies on this,
        // as it reaches two places past i.
        indices.resize(indices.size() / 3 * 3);
        // Negating x turned every triangle to face the other way; swapping two corners, 0 1 2 to 0
        // 2 1, turns it back.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    mesh->Changed();
    return mesh;
}

// Bone names follow the order of the skin's joints, which is what the vertices' bone numbers count
// in. The lists are emptied first, so if several nodes give the same mesh a skin, the last one
// stays.
void ReadSkin(const tinygltf::Model& aModel, const tinygltf::Skin& aSkin, Mesh& aMesh) {
    aMesh.boneNames.clear();
    aMesh.bindPoses.clear();
    for (const int joint : aSkin.joints) aMesh.boneNames.push_back(aModel.nodes.at(joint).name);
    if (aSkin.inverseBindMatrices >= 0) {
        // The matrix is stored column by column and must be mirrored on both sides. Mirrored
        // negates x in each column, and the minus then flips the whole first column, so (a, b, c)
        // ends as (a, -b, -c).
        ForEachElement(aModel, aSkin.inverseBindMatrices, [&](const Element& aMatrix) {
            aMesh.bindPoses.push_back(
                {-aMatrix.Mirrored(0), aMatrix.Mirrored(4), aMatrix.Mirrored(8), aMatrix.Mirrored(12)});
        });
    }
    // Leaves exactly one pose per bone, also when the skin has no matrices or a different number
    // of them.
    aMesh.bindPoses.resize(aMesh.boneNames.size());
}

// The file, unpacked if it was packed.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& aPath) {
    const std::string bytes = ReadFile(aPath);
    if (Compression::IsPacked(bytes)) return Compression::UnpackBytes(bytes);
    return {bytes.begin(), bytes.end()};
}

// A binary glTF file is a header, a chunk of JSON and a chunk of bytes. The parser would copy the bytes
// into its model, and a track's are so many that both copies would make the peak of a race's memory. So
// the JSON is told that the bytes are a file of their own, and the parser's reading of that file takes
// the list in place. False when the file is not laid out so; the parser then reads it as it is and names
// what is wrong.
bool ParseInPlace(std::vector<unsigned char>& someBytes, tinygltf::Model& aSource, std::string& anError) {
    constexpr uint32_t magic = 0x46546C67;  // "glTF"
    constexpr uint32_t jsonChunk = 0x4E4F534A;
    constexpr uint32_t binaryChunk = 0x004E4942;
    constexpr size_t header = 12;
    constexpr size_t chunkHeader = 8;
    // Gives 0 past the end, so that a file that is too short fails the checks below and is never
    // read out of bounds.
    const auto word = [&](size_t anOffset) {
        uint32_t value = 0;
        if (anOffset + sizeof value <= someBytes.size())
            std::memcpy(&value, &someBytes[anOffset], sizeof value);
        return value;
    };
    if (word(0) != magic || word(4) != 2 || word(header + 4) != jsonChunk) return false;
    const size_t jsonLength = word(header);
    // With 1000 bytes of JSON, the text starts at 20, the second chunk's header at 1020 and its
    // bytes at 1028. Its length is then the word at 1020 and its kind the word at 1024.
    const size_t binaryStart = header + chunkHeader + jsonLength + chunkHeader;
    if (binaryStart > someBytes.size() || word(binaryStart - 4) != binaryChunk) return false;
    const size_t binaryLength =
        std::min<size_t>(word(binaryStart - chunkHeader), someBytes.size() - binaryStart);

    // The last argument turns exceptions off. Broken JSON gives a discarded value, which is no
    // object and so leads to false.
    nlohmann::json json =
        nlohmann::json::parse(someBytes.begin() + header + chunkHeader,
                              someBytes.begin() + header + chunkHeader + jsonLength, nullptr, false);
    if (!json.is_object() || !json.contains("buffers") || !json["buffers"].is_array() ||
        json["buffers"].empty())
        return false;
    nlohmann::json& buffer = json["buffers"][0];
    // Asking for a missing byteLength adds a null, which is not a number, so that case returns
    // false too. A buffer with a uri already has its bytes elsewhere.
    if (!buffer.is_object() || buffer.contains("uri") || !buffer["byteLength"].is_number_unsigned() ||
        buffer["byteLength"].get<size_t>() > binaryLength) {
        return false;
    }
    // Any name would do, since the callbacks below ignore the path and always answer with the
    // chunk.
    buffer["uri"] = "binary-chunk";
    const std::string text = json.dump();

    // From here on the header and JSON are overwritten, so every return of false has to come
    // before this line: the caller parses the same bytes again after it. The text was dumped above
    // for the same reason. The two ranges may overlap, which memmove allows and memcpy does not.
    std::memmove(someBytes.data(), someBytes.data() + binaryStart, binaryLength);
    // The chunk may be padded at its end, so the list is cut to the length that the JSON declares.
    someBytes.resize(buffer["byteLength"].get<size_t>());
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({
        .FileExists = [](const std::string&, void*) { return true; },
        .ExpandFilePath = [](const std::string& aPath, void*) { return aPath; },
        .ReadWholeFile =
            [](std::vector<unsigned char>* aList, std::string*, const std::string&, void* aChunk) {
                aList->swap(*static_cast<std::vector<unsigned char>*>(aChunk));
                return true;
            },
        .WriteWholeFile = nullptr,
        .user_data = &someBytes,
    });
    std::string warning;
    if (!parser.LoadASCIIFromString(&aSource, &anError, &warning, text.data(),
                                    static_cast<unsigned>(text.size()), "")) {
        Raise("{}", anError.substr(0, anError.find('\n')));
    }
    return true;
}

// The first byte of the buffer that an accessor reads.
size_t StartOf(const tinygltf::Model& aModel, int anAccessor) {
    const tinygltf::Accessor& accessor = aModel.accessors.at(anAccessor);
    return aModel.bufferViews.at(accessor.bufferView).byteOffset + accessor.byteOffset;
}

// For each mesh, the first byte of the buffer that it or any mesh after it reads; skins, which are read
// last, count for every mesh. The last entry is for no mesh at all.
std::vector<size_t> StillNeededFrom(const tinygltf::Model& aModel) {
    // Goes backwards, carrying the lowest start seen so far. If three meshes start at 0, 400 and
    // 900 and the skins at 1200, the result is 0, 400, 900, 1200. Without skin matrices the last
    // entry is SIZE_MAX, which ReleaseBelow limits to the list's size.
    size_t lowest = SIZE_MAX;
    for (const tinygltf::Skin& skin : aModel.skins) {
        if (skin.inverseBindMatrices >= 0)
            lowest = std::min(lowest, StartOf(aModel, skin.inverseBindMatrices));
    }
    std::vector<size_t> needed(aModel.meshes.size() + 1, lowest);
    for (size_t mesh = aModel.meshes.size(); mesh-- > 0;) {
        for (const tinygltf::Primitive& primitive : aModel.meshes[mesh].primitives) {
            for (const auto& [name, accessor] : primitive.attributes)
                lowest = std::min(lowest, StartOf(aModel, accessor));
            if (primitive.indices >= 0) lowest = std::min(lowest, StartOf(aModel, primitive.indices));
        }
        needed[mesh] = lowest;
    }
    return needed;
}

// Gives the whole pages below `anEnd` back to the system; they read as zeros after. A track's meshes lie in
// the buffer in the order in which they are read, so its bytes go as its vertex lists grow, and the two are
// never held whole at once.
void ReleaseBelow(std::vector<unsigned char>& someBytes, size_t anEnd) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(someBytes.data());
    // The start is rounded up and the end down, because the outer pages may also hold other data.
    // With pages of 4096, a list at 4112 and an end of 10000, only 8192 to 12288 is given back.
    const uintptr_t from = (start + page - 1) / page * page;
    const uintptr_t to = (start + std::min(anEnd, someBytes.size())) / page * page;
    // A short range can round to nothing or to an end below its start, and the difference would
    // then wrap. The list keeps its size and address.
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace

Asset<Model> Model::Load(const ResourceFile& aFile) {
    std::vector<unsigned char> bytes = ReadBytes(aFile.path);
    tinygltf::Model source;
    std::string error;
    std::string warning;
    if (!ParseInPlace(bytes, source, error) &&
        !tinygltf::TinyGLTF().LoadBinaryFromMemory(&source, &error, &warning, bytes.data(),
                                                   static_cast<unsigned>(bytes.size()))) {
        Raise("{}", error.substr(0, error.find('\n')));
    }
    // Swapping with an empty list frees the memory at once, where clear() would keep it. By now
    // the parsed model has its own bytes, so nothing here is needed while the meshes grow.
    std::vector<unsigned char>().swap(bytes);

    auto model = MakeAsset<Model>();
    const std::vector<size_t> stillNeeded = StillNeededFrom(source);
    for (size_t mesh = 0; mesh < source.meshes.size(); ++mesh) {
        model->meshes.push_back(ReadMesh(source, source.meshes[mesh]));
        // The offsets are positions within a buffer and do not tell which one, so they can only be
        // compared when there is just one.
        if (source.buffers.size() == 1) ReleaseBelow(source.buffers[0].data, stillNeeded[mesh + 1]);
    }
    // In glTF the node pairs a mesh with a skin, so skins wait until all meshes exist. Meshes keep
    // their glTF index in the list, which the lookup needs.
    for (const tinygltf::Node& node : source.nodes) {
        if (node.mesh >= 0 && node.skin >= 0)
            ReadSkin(source, source.skins.at(node.skin), *model->meshes.at(node.mesh));
    }
    return model;
}

// An address without "#" arrives here with an empty name. Unlike the file's address, the mesh name
// must match in letter case; of several with the same name the first is given, and none gives
// null.
Asset<Mesh> Model::Find(std::string_view aName) const {
    for (const Asset<Mesh>& mesh : meshes) {
        if (aName.empty() || mesh->name == aName) return mesh;
    }
    return nullptr;
}

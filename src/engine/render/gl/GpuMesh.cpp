/*
 * Keeps a mesh as one interleaved vertex buffer and one index buffer in which its parts are
 * joined, and draws ranges of the latter. The mesh draws go through Bind, which creates the
 * buffers on first use, binds their layout and uploads again once the mesh's revision differs.
 * Part i runs from partStarts[i] to partStarts[i + 1], so that list has one entry more than there
 * are parts.
 */
#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

#include "engine/scene/Mesh.h"

namespace {
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};

// Lets a mesh leave out normals, uvs or colours, or give too few; the number of positions alone
// decides how many vertices there are.
template <class T>
T ElementOr(const std::vector<T>& aList, size_t anIndex, T aFallback) {
    return anIndex < aList.size() ? aList[anIndex] : aFallback;
}
}  // namespace

// GL records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be bound
// before this is called.
void DescribeAttribute(GpuMesh::Attribute anAttribute, int aCount, unsigned aType, int aStride,
                       size_t anOffset) {
    glEnableVertexAttribArray(anAttribute);
    glVertexAttribPointer(anAttribute, aCount, aType, aType != GL_FLOAT, aStride,
                          reinterpret_cast<const void*>(anOffset));
}

GpuMesh::GpuMesh() {
    // The layout comes first because it also remembers the index buffer bound after it; binding
    // the layout alone then brings the indices back.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    DescribeAttribute(positionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(normalAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    DescribeAttribute(uvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(colorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

const GpuMesh& GpuMesh::Bind(const Mesh& aMesh) {
    if (!aMesh.drawData) aMesh.drawData = std::make_shared<GpuMesh>();
    auto& buffers = *static_cast<GpuMesh*>(aMesh.drawData.get());
    glBindVertexArray(buffers.layout);
    // The revision alone would not do: it starts at 0 here, so a mesh still at revision 0 would
    // pass as uploaded.
    if (buffers.partStarts.empty() || buffers.revision != aMesh.revision) buffers.Upload(aMesh);
    return buffers;
}

void GpuMesh::Upload(const Mesh& aMesh) {
    // A second upload shows that the mesh changes, so from then on its data is marked as
    // short-lived. This must be read before partStarts is filled below.
    const GLenum usage = partStarts.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    revision = aMesh.revision;

    static std::vector<Vertex> packed;
    packed.resize(aMesh.positions.size());
    for (size_t i = 0; i < packed.size(); ++i) {
        packed[i] = {aMesh.positions[i], ElementOr(aMesh.normals, i, Vector3::up),
                     ElementOr(aMesh.uvs, i, {}), ElementOr(aMesh.colors, i, {255, 255, 255, 255})};
    }
    // Unlike the index buffer, this binding is not part of the layout, so it has to be made again
    // before the data is sent.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(packed) * sizeof(Vertex), packed.data(), usage);

    static std::vector<uint32_t> joined;
    joined.clear();
    // Parts of 6 and 9 indices give 0, 6, 15. A mesh without parts still gets the 0, which marks
    // it as uploaded and keeps back() valid.
    partStarts.assign(1, 0);
    for (const auto& part : aMesh.parts) {
        joined.insert(joined.end(), part.begin(), part.end());
        partStarts.push_back(joined.size());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(joined) * sizeof(uint32_t), joined.data(), usage);
}

int GpuMesh::DrawIndices(size_t aFirst, size_t anEnd, int anInstances) const {
    const auto count = static_cast<GLsizei>(anEnd - aFirst);
    // GL takes a byte offset in the guise of a pointer: index 6 lies at byte 24.
    const auto* first = reinterpret_cast<const void*>(aFirst * sizeof(uint32_t));
    if (anInstances == 1) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
    } else {
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, first, anInstances);
    }
    return count / 3 * anInstances;
}

int GpuMesh::Draw(const Mesh& aMesh, size_t aPart) {
    const GpuMesh& buffers = Bind(aMesh);
    if (aPart + 1 >= buffers.partStarts.size()) return 0;
    return buffers.DrawIndices(buffers.partStarts[aPart], buffers.partStarts[aPart + 1]);
}

int GpuMesh::DrawAllParts(const Mesh& aMesh) {
    const GpuMesh& buffers = Bind(aMesh);
    return buffers.DrawIndices(0, buffers.partStarts.back());
}

int GpuMesh::DrawInstances(const Mesh& aMesh, size_t aPart, std::span<const Affine> aPlacements) {
    const GpuMesh& buffers = Bind(aMesh);
    const bool whole = aPart == allParts;
    // The test for all parts has to come first, because allParts + 1 wraps to 0 and would pass
    // this range check.
    if (!whole && aPart + 1 >= buffers.partStarts.size()) return 0;
    const size_t first = whole ? 0 : buffers.partStarts[aPart];
    const size_t end = whole ? buffers.partStarts.back() : buffers.partStarts[aPart + 1];

    // Placements go up from a fixed block, several times for a long list.
    constexpr size_t blockSize = 64;
    static std::array<float, blockSize * 12> rows;
    static const GlObject instances(GlObject::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // These attributes are set up on every call because the layout bound here is the mesh's own.
    // The divisor of 1 advances them once per instance instead of once per vertex.
    for (int row = 0; row < 3; ++row) {
        const auto attribute = static_cast<Attribute>(placementAttribute + row);
        DescribeAttribute(attribute, 4, GL_FLOAT, 12 * sizeof(float), row * 4 * sizeof(float));
        glVertexAttribDivisor(attribute, 1);
    }
    int triangles = 0;
    // A list of 150 goes out as 64, 64 and 22; an empty list draws nothing and returns 0.
    for (size_t start = 0; start < aPlacements.size(); start += blockSize) {
        const auto block = aPlacements.subspan(start, std::min(blockSize, aPlacements.size() - start));
        float* next = rows.data();
        for (const Affine& placement : block) {
            // The axes are stored as columns but sent as rows: row 0 holds the first component of
            // x, y, z and the origin.
            for (int row = 0; row < 3; ++row) {
                *next++ = placement.x[row];
                *next++ = placement.y[row];
                *next++ = placement.z[row];
                *next++ = placement.origin[row];
            }
        }
        // Allocating anew lets draws already issued keep their block, where overwriting in place
        // might have to wait for them. The full size is sent even for a short last block; the
        // instance count keeps its stale tail from being read.
        glBufferData(GL_ARRAY_BUFFER, sizeof rows, rows.data(), GL_STREAM_DRAW);
        triangles += buffers.DrawIndices(first, end, static_cast<int>(block.size()));
    }
    // The layout belongs to the mesh, whose other draws have no placements to read.
    for (int row = 0; row < 3; ++row) glDisableVertexAttribArray(placementAttribute + row);
    return triangles;
}

void GpuMesh::DrawScreenTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

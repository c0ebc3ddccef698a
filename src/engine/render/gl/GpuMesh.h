#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/gl/GlObject.h"

struct Mesh;

// A mesh's buffers on the device, kept with the mesh and refreshed when it has changed.
class GpuMesh {
public:
    // As the shaders number their inputs.
    enum Attribute { positionAttribute, normalAttribute, uvAttribute, colorAttribute };

    // Returns the number of triangles.
    static int Draw(const Mesh& aMesh, size_t aPart);
    static int DrawAllParts(const Mesh& aMesh);
    // The triangle that covers the viewport, for shaders that need no vertex data.
    static void DrawScreenTriangle();

    GpuMesh();

private:
    static const GpuMesh& Bind(const Mesh& aMesh);
    void Upload(const Mesh& aMesh);
    int DrawIndices(size_t aFirst, size_t anEnd) const;

    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    std::vector<size_t> partStarts;  // and the end of the last
    uint32_t revision = 0;
};

// Points a shader input into the bound buffer. Bytes are read as 0 to 1.
void DescribeAttribute(GpuMesh::Attribute anAttribute, int aCount, unsigned aType, int aStride,
                       size_t anOffset);

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Affine.h"

#include "engine/render/gl/GlObject.h"

struct Mesh;

// A mesh's buffers on the device, kept with the mesh and refreshed when it has changed.
class GpuMesh {
public:
    // As the shaders number their inputs. An instance's placement takes the last three, one row each.
    enum Attribute { positionAttribute, normalAttribute, uvAttribute, colorAttribute, placementAttribute };
    static constexpr size_t allParts = SIZE_MAX;

    // Returns the number of triangles.
    static int Draw(const Mesh& aMesh, size_t aPart);
    static int DrawAllParts(const Mesh& aMesh);
    // One call that draws a part, or all parts, at every placement, for a shader built with INSTANCED. A
    // call costs the driver about as much as 55 triangles, mostly in its changes of state.
    static int DrawInstances(const Mesh& aMesh, size_t aPart, std::span<const Affine> aPlacements);
    // The triangle that covers the viewport, for shaders that need no vertex data.
    static void DrawScreenTriangle();

    GpuMesh();

private:
    static const GpuMesh& Bind(const Mesh& aMesh);
    void Upload(const Mesh& aMesh);
    int DrawIndices(size_t aFirst, size_t anEnd, int anInstances = 1) const;

    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertices{GlObject::Kind::Buffer};
    GlObject indices{GlObject::Kind::Buffer};
    std::vector<size_t> partStarts;  // and the end of the last
    uint32_t revision = 0;
};

// Points a shader input into the bound buffer. Bytes are read as 0 to 1.
void DescribeAttribute(GpuMesh::Attribute anAttribute, int aCount, unsigned aType, int aStride,
                       size_t anOffset);

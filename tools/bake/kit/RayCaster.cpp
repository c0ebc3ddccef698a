/*
 * Finds the nearest face along a ray by walking a tree of boxes that lies flat in one array. The
 * constructor stores each triangle as a corner and two edges, and Build reorders those faces in
 * place while it appends nodes depth first. Cast needs no stack: it steps to the next node where
 * the ray meets a box and jumps over the subtree where it does not. Nodes refer to faces by index
 * range, so the faces must keep their order once the tree is built.
 */
#include "bake/kit/RayCaster.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int facesPerLeaf = 4;
constexpr float edgeTolerance = 1e-5f;  // so that no ray slips between two neighbours

// Narrows the stretch of the ray that can be inside a box to what lies between two of its walls.
void ClipToSlab(float aLow, float aHigh, float anOrigin, float anInverseStep, float& anEntry, float& anExit) {
    const float first = (aLow - anOrigin) * anInverseStep;
    const float second = (aHigh - anOrigin) * anInverseStep;
    anEntry = std::max(anEntry, std::min(first, second));
    anExit = std::min(anExit, std::max(first, second));
}

// A ray parallel to a box wall gets a huge slope instead of infinity, which times 0 would be NaN.
float SafeInverse(float aValue) {
    return 1.0f / (aValue == 0.0f ? 1e-20f : aValue);
}

}  // namespace

RayCaster::RayCaster(const Geometry& aGeometry) {
    for (const Triangle& t : aGeometry.Triangles()) {
        faces.push_back({t[0].position, t[1].position - t[0].position, t[2].position - t[0].position});
    }
    if (!faces.empty()) Build(0, static_cast<int>(faces.size()));
}

void RayCaster::Build(int aFirstFace, int aFaceCount) {
    const auto begin = faces.begin() + aFirstFace;
    // Needs at least one face. The constructor skips an empty geometry, and halving five or more
    // faces leaves some on both sides.
    Vector3 min = begin->corner;
    Vector3 max = min;
    for (auto face = begin; face != begin + aFaceCount; ++face) {
        for (Vector3 point : {face->corner, face->corner + face->edge1, face->corner + face->edge2}) {
            min = Min(min, point);
            max = Max(max, point);
        }
    }
    const Vector3 margin{1e-4f, 1e-4f, 1e-4f};
    const size_t index = nodes.size();
    // A branch stores a count of 0, so Cast tests no faces there.
    nodes.push_back({min - margin, max + margin, aFirstFace, aFaceCount <= facesPerLeaf ? aFaceCount : 0});

    if (aFaceCount > facesPerLeaf) {
        const Vector3 size = max - min;
        const auto axis = size.x > std::max(size.y, size.z) ? &Vector3::x
                          : size.y > size.z                 ? &Vector3::y
                                                            : &Vector3::z;
        const int half = aFaceCount / 2;
        // Splits at the median along the widest axis. The key is three times the face's centre,
        // which sorts the same without a division.
        std::ranges::nth_element(begin, begin + half, begin + aFaceCount, {}, [axis](const Face& aFace) {
            return aFace.corner.*axis * 3.0f + aFace.edge1.*axis + aFace.edge2.*axis;
        });
        Build(aFirstFace, half);
        Build(aFirstFace + half, aFaceCount - half);
    }
    // Goes through the index, because the calls above may have moved the nodes in memory.
    nodes[index].skip = static_cast<int>(nodes.size());
}

std::optional<RayCaster::Hit> RayCaster::Cast(Vector3 anOrigin, Vector3 aDirection, float aRange) const {
    const Vector3 inverse{SafeInverse(aDirection.x), SafeInverse(aDirection.y), SafeInverse(aDirection.z)};
    const Face* nearest = nullptr;
    for (int index = 0; index < std::ssize(nodes);) {
        const Node& node = nodes[index];
        float entry = 0.0f;
        float exit = aRange;
        ClipToSlab(node.min.x, node.max.x, anOrigin.x, inverse.x, entry, exit);
        ClipToSlab(node.min.y, node.max.y, anOrigin.y, inverse.y, entry, exit);
        ClipToSlab(node.min.z, node.max.z, anOrigin.z, inverse.z, entry, exit);
        index = entry > exit ? node.skip : index + 1;
        if (entry > exit) continue;

        for (int i = node.firstFace; i < node.firstFace + node.faceCount; ++i) {
            const Face& face = faces[i];
            const Vector3 across = Cross(aDirection, face.edge2);
            const float scale = SafeInverse(Dot(face.edge1, across));
            const Vector3 offset = anOrigin - face.corner;
            const float u = Dot(offset, across) * scale;
            if (u < -edgeTolerance || u > 1.0f + edgeTolerance) continue;
            const Vector3 along = Cross(offset, face.edge1);
            const float v = Dot(aDirection, along) * scale;
            const float distance = Dot(face.edge2, along) * scale;
            if (v >= -edgeTolerance && u + v <= 1.0f + edgeTolerance && distance > 0.0f &&
                distance < aRange) {
                // From here on, boxes and faces beyond this hit fail their tests, and the range
                // ends up as the nearest distance.
                aRange = distance;
                nearest = &face;
            }
        }
    }
    if (!nearest) return std::nullopt;
    return Hit{anOrigin + aDirection * aRange, Unit(Cross(nearest->edge1, nearest->edge2)), aRange};
}

}  // namespace bake

#pragma once

#include <optional>
#include <vector>

#include "bake/kit/Geometry.h"

namespace bake {

// Answers rays against a copy of some geometry, from a tree of boxes. Unlike the game's rays these also
// meet back faces.
class RayCaster {
public:
    struct Hit {
        Vector3 point;
        Vector3 normal;  // of the face's front
        float distance;
    };

    explicit RayCaster(const Geometry& aGeometry);

    // The direction has length 1.
    std::optional<Hit> Cast(Vector3 anOrigin, Vector3 aDirection, float aRange = 1e6f) const;

private:
    struct Face {
        Vector3 corner, edge1, edge2;
    };
    // A branch's children are the next node and the one at `skip` of that; a leaf holds faces.
    struct Node {
        Vector3 min, max;
        int firstFace = 0, faceCount = 0;
        int skip = 0;  // the first node outside this subtree
    };

    void Build(int aFirstFace, int aFaceCount);

    std::vector<Face> faces;
    std::vector<Node> nodes;
};

}  // namespace bake

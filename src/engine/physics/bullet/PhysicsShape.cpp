/*
 * Builds the collider shapes and answers ray casts against them. Each shape pairs a Bullet shape,
 * used for contacts, with a ray test of its own in the shape's frame. Boxes and hulls are cut by
 * planes, balls and capsules are solved by closest approach, and triangle meshes walk Bullet's
 * tree. Mesh data is built unscaled, kept with the mesh until its revision changes, and shared by
 * shapes of different scales, so a scaled shape brings the ray to the mesh's scale and the normal
 * back.
 */
#include "engine/physics/bullet/PhysicsShape.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/MeshContacts.h"

namespace {

using Hit = PhysicsShape::Hit;

// Bullet adds the margin around a hull's points, so contacts meet a hull 0.02 outside the surface
// that rays hit, whatever the scale.
constexpr float hullMargin = 0.02f;

// A point is outside where Dot(normal, point) exceeds offset. Normals must point out of the solid,
// since EnterPlanes tells its sides by them.
struct Plane {
    Vector3 normal;
    float offset;
};

std::vector<Plane> PlanesAround(const Bounds& aBounds) {
    std::vector<Plane> planes;
    for (const Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        planes.push_back({axis, Dot(axis, aBounds.Max())});
        planes.push_back({-axis, -Dot(axis, aBounds.Min())});
    }
    return planes;
}

// The ray is inside between the last plane it enters and the first it leaves. From (3, 0, 0) along
// -x at a box of half size 1, the +x plane gives an entry at 2 and the -x plane an exit at 4, so
// the hit is at 2. An origin behind every plane leaves entry empty, which means no hit. Distances
// are multiples of aDirection, which need not have unit length.
std::optional<Hit> EnterPlanes(const std::vector<Plane>& aPlanes, Vector3 anOrigin, Vector3 aDirection,
                               float aLength) {
    std::optional<Hit> entry;
    float exit = aLength;
    for (const Plane& plane : aPlanes) {
        const float height = Dot(plane.normal, anOrigin) - plane.offset;
        const float climb = Dot(plane.normal, aDirection);
        if (height > 0.0f && climb >= 0.0f) return std::nullopt;
        if (climb > 0.0f) exit = std::min(exit, -height / climb);
        if (height > 0.0f && (!entry || -height / climb > entry->distance))
            entry = Hit{-height / climb, plane.normal};
    }
    return entry && entry->distance <= exit ? entry : std::nullopt;
}

// Also serves a cylinder, when the vectors have no part along its axis.
std::optional<Hit> EnterBall(float aRadius, Vector3 anOrigin, Vector3 aDirection, float aLength) {
    // A capsule passes only the part of the direction across its axis, so distances have to be
    // divided by the speed that is left. With radius 1, origin (3, 0, 0) and direction (-0.6, 0,
    // 0), closest is 5 and the hit is 5 - 1 / 0.6, about 3.33.
    const float speedSquared = aDirection.LengthSquared();
    // A ray running along a cylinder's axis has no speed left here and would divide by zero below.
    if (anOrigin.LengthSquared() <= aRadius * aRadius || speedSquared < 1e-12f) return std::nullopt;
    const float closest = -Dot(anOrigin, aDirection) / speedSquared;
    const float depthSquared = aRadius * aRadius - (anOrigin + aDirection * closest).LengthSquared();
    if (closest < 0.0f || depthSquared < 0.0f) return std::nullopt;
    const float distance = closest - std::sqrt(depthSquared / speedSquared);
    if (distance > aLength) return std::nullopt;
    return Hit{distance, (anOrigin + aDirection * distance).Normalized()};
}

Vector3 Reciprocal(Vector3 aScale) {
    return {1.0f / aScale.x, 1.0f / aScale.y, 1.0f / aScale.z};
}

struct HullData {
    explicit HullData(const Mesh& aMesh) : planes(PlanesAround(aMesh.bounds)) {
        btConvexHullComputer hull;
        hull.compute(&aMesh.positions[0].x, sizeof(Vector3), static_cast<int>(aMesh.positions.size()), 0.0f,
                     0.0f);
        for (int i = 0; i < hull.vertices.size(); ++i) points.push_back(FromBullet(hull.vertices[i]));
        for (int face = 0; face < hull.faces.size(); ++face) {
            const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
            const Vector3 corner = points[first->getSourceVertex()];
            // A fan of triangles from the first corner adds up to the face's area vector, which
            // stays usable where a few corners lie nearly in line.
            Vector3 area;
            for (const auto* edge = first->getNextEdgeOfFace(); edge != first;
                 edge = edge->getNextEdgeOfFace()) {
                area +=
                    Cross(points[edge->getSourceVertex()] - corner, points[edge->getTargetVertex()] - corner);
            }
            if (const Vector3 normal = area.Normalized(); normal != Vector3::zero)
                planes.push_back({normal, Dot(normal, corner)});
        }
    }

    std::vector<Vector3> points;
    std::vector<Plane> planes;
};

// Rays see only front faces, so a ray along which every face of a mesh turns away can miss it unwalked: a
// road's surface, all of it facing up, for a ray cast upwards from something lying on it. The margin keeps
// the answer clear of rounding in the per-triangle test.
constexpr float awayMargin = 0.01f;

struct TriangleData {
    explicit TriangleData(const Mesh& aMesh) : positions(aMesh.positions) {
        for (const auto& part : aMesh.parts) indices.insert(indices.end(), part.begin(), part.end());
        // Bullet's array, and the tree on it, read positions and indices in place, so neither
        // vector may change once they are built.
        array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
            static_cast<int>(positions.size()), &positions[0].x, sizeof(Vector3));
        tree = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        BoundFacings();
    }

    // The box holding every face's unit normal; a face without area can be hit by no ray.
    void BoundFacings() {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 corner = positions[indices[i]];
            const Vector3 normal =
                Cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner).Normalized();
            if (normal == Vector3::zero) continue;
            lowestFacing = Min(lowestFacing, normal);
            highestFacing = Max(highestFacing, normal);
        }
    }

    // Adds up, axis by axis, the least that a normal within the box can have along the ray, which
    // is a lower bound for every face. For a flat road both corners are (0, 1, 0): a ray upwards
    // gives 1 and skips the mesh, a level one gives 0 and walks it.
    bool AllFaceAwayFrom(Vector3 aDirection) const {
        const Vector3 direction = aDirection.Normalized();
        float least = 0.0f;
        for (int axis = 0; axis < 3; ++axis)
            least += std::min(lowestFacing[axis] * direction[axis], highestFacing[axis] * direction[axis]);
        return least > awayMargin;
    }

    std::vector<Vector3> positions;
    std::vector<int> indices;
    // Starting inside out lets the first normal set both corners. If no face has area, the sum in
    // AllFaceAwayFrom comes out negative and the mesh is walked.
    Vector3 lowestFacing{1.0f, 1.0f, 1.0f};
    Vector3 highestFacing{-1.0f, -1.0f, -1.0f};
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

struct MeshData {
    uint32_t revision;
    std::shared_ptr<HullData> hull;
    std::shared_ptr<TriangleData> triangles;
};

// Makes each part when it is first asked for. A changed revision replaces the whole record, so
// hull and triangles are never of different revisions, while shapes already made hold on to the
// old data through their own pointers.
template <class Data>
std::shared_ptr<Data> Cached(const Mesh& aMesh, std::shared_ptr<Data> MeshData::*aPart) {
    auto* kept = static_cast<MeshData*>(aMesh.collisionData.get());
    if (!kept || kept->revision != aMesh.revision) {
        aMesh.collisionData = std::make_shared<MeshData>(MeshData{aMesh.revision});
        kept = static_cast<MeshData*>(aMesh.collisionData.get());
    }
    if (!(kept->*aPart)) kept->*aPart = std::make_shared<Data>(aMesh);
    return kept->*aPart;
}

struct BoxShape final : PhysicsShape {
    explicit BoxShape(Vector3 aHalfSize)
        : solid(ToBullet(aHalfSize)), planes(PlanesAround({{}, aHalfSize})) {}
    btCollisionShape& Solid() override { return solid; }
    std::optional<Hit> RayCast(Vector3 anOrigin, Vector3 aDirection, float aLength) const override {
        return EnterPlanes(planes, anOrigin, aDirection, aLength);
    }

    btBoxShape solid;
    std::vector<Plane> planes;
};

struct SphereShape final : PhysicsShape {
    explicit SphereShape(float aRadius) : solid(aRadius) {}
    btCollisionShape& Solid() override { return solid; }
    std::optional<Hit> RayCast(Vector3 anOrigin, Vector3 aDirection, float aLength) const override {
        return EnterBall(solid.getRadius(), anOrigin, aDirection, aLength);
    }

    btSphereShape solid;
};

struct CapsuleShape final : PhysicsShape {
    explicit CapsuleShape(std::unique_ptr<btCapsuleShape> aSolid) : solid(std::move(aSolid)) {}
    btCollisionShape& Solid() override { return *solid; }
    std::optional<Hit> RayCast(Vector3 anOrigin, Vector3 aDirection, float aLength) const override {
        const float radius = solid->getRadius();
        const float half = solid->getHalfHeight();
        Vector3 axis;
        axis[solid->getUpAxis()] = 1.0f;
        // This has to come before the tests of the parts: an origin in the tube but outside both
        // end balls would otherwise hit a cap from within.
        if (Distance(anOrigin, axis * Clamp(Dot(anOrigin, axis), -half, half)) <= radius) return std::nullopt;

        std::optional<Hit> best =
            EnterBall(radius, ProjectOnPlane(anOrigin, axis), ProjectOnPlane(aDirection, axis), aLength);
        if (best && std::abs(Dot(anOrigin + aDirection * best->distance, axis)) > half) best.reset();
        // The half of each ball that is hidden in the tube needs no special care: a ray meets the
        // tube's side or the other cap before it, and the shortened length keeps the nearer hit.
        for (const float end : {-half, half}) {
            if (const auto cap =
                    EnterBall(radius, anOrigin - axis * end, aDirection, best ? best->distance : aLength))
                best = cap;
        }
        return best;
    }

    std::unique_ptr<btCapsuleShape> solid;
};

// A mesh's data is unscaled, so the ray is scaled instead; distances along it stay as they are.
struct ScaledShape : PhysicsShape {
    explicit ScaledShape(Vector3 aScale) : unscale(Reciprocal(aScale)) {}
    std::optional<Hit> RayCast(Vector3 anOrigin, Vector3 aDirection, float aLength) const final {
        // The direction is not normalized again. At scale 2, a ray from (6, 0, 0) along -x starts
        // at 3 and moves 0.5 per unit; it meets a side at 1 after 4, just as the scaled side at 2
        // is 4 away.
        std::optional<Hit> hit =
            RayCastUnscaled(Scale(anOrigin, unscale), Scale(aDirection, unscale), aLength);
        // Normals take the inverse scale to stay square to the surface: at scale (2, 1, 1),
        // (0.707, 0.707, 0) becomes (0.447, 0.894, 0).
        if (hit) hit->normal = Scale(hit->normal, unscale).Normalized();
        return hit;
    }
    virtual std::optional<Hit> RayCastUnscaled(Vector3 anOrigin, Vector3 aDirection, float aLength) const = 0;

    Vector3 unscale;
};

struct HullShape final : ScaledShape {
    HullShape(std::shared_ptr<HullData> aData, Vector3 aScale) : ScaledShape(aScale), data(std::move(aData)) {
        // Passing false puts off the hull's box until recalcLocalAabb, which takes in the margin
        // and so has to follow setMargin.
        for (const Vector3 point : data->points) solid.addPoint(ToBullet(Scale(point, aScale)), false);
        solid.setMargin(hullMargin);
        solid.recalcLocalAabb();
    }
    btCollisionShape& Solid() override { return solid; }
    std::optional<Hit> RayCastUnscaled(Vector3 anOrigin, Vector3 aDirection, float aLength) const override {
        return EnterPlanes(data->planes, anOrigin, aDirection, aLength);
    }

    std::shared_ptr<HullData> data;
    btConvexHullShape solid;
};

struct TrianglesShape final : ScaledShape {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // Bullet takes the returned fraction as its new limit and reports only nearer triangles,
        // so the last normal kept belongs to the nearest hit.
        btScalar reportHit(const btVector3& aNormal, btScalar aFraction, int, int) override {
            normal = FromBullet(aNormal);
            return aFraction;
        }
        std::optional<Vector3> normal;
    };

    TrianglesShape(std::shared_ptr<TriangleData> aData, Vector3 aScale)
        : ScaledShape(aScale), data(std::move(aData)), solid(data->tree.get(), ToBullet(aScale)) {}
    btCollisionShape& Solid() override { return solid; }
    std::optional<Hit> RayCastUnscaled(Vector3 anOrigin, Vector3 aDirection, float aLength) const override {
        if (data->AllFaceAwayFrom(aDirection)) return std::nullopt;
        Nearest nearest(ToBullet(anOrigin), ToBullet(anOrigin + aDirection * aLength),
                        btTriangleRaycastCallback::kF_FilterBackfaces);
        data->tree->performRaycast(&nearest, nearest.m_from, nearest.m_to);
        return nearest.normal ? std::optional(Hit{nearest.m_hitFraction * aLength, *nearest.normal})
                              : std::nullopt;
    }

    // Has to be declared before solid, whose initializer reads the tree from it.
    std::shared_ptr<TriangleData> data;
    SievedMeshShape solid;
};

}  // namespace

std::shared_ptr<PhysicsShape> PhysicsShape::Box(Vector3 aHalfSize) {
    return std::make_shared<BoxShape>(aHalfSize);
}

std::shared_ptr<PhysicsShape> PhysicsShape::Sphere(float aRadius) {
    return std::make_shared<SphereShape>(aRadius);
}

std::shared_ptr<PhysicsShape> PhysicsShape::Capsule(float aRadius, float aHalfSpine, int anAxis) {
    // Bullet's height is the length between the centres of the two end balls, without the radii.
    const float spine = 2.0f * aHalfSpine;
    if (anAxis == 0) return std::make_shared<CapsuleShape>(std::make_unique<btCapsuleShapeX>(aRadius, spine));
    if (anAxis == 2) return std::make_shared<CapsuleShape>(std::make_unique<btCapsuleShapeZ>(aRadius, spine));
    return std::make_shared<CapsuleShape>(std::make_unique<btCapsuleShape>(aRadius, spine));
}

std::shared_ptr<PhysicsShape> PhysicsShape::Hull(const Mesh& aMesh, Vector3 aScale) {
    if (aMesh.TriangleCount() == 0) return nullptr;
    return std::make_shared<HullShape>(Cached(aMesh, &MeshData::hull), aScale);
}

std::shared_ptr<PhysicsShape> PhysicsShape::Triangles(const Mesh& aMesh, Vector3 aScale) {
    if (aMesh.TriangleCount() == 0) return nullptr;
    return std::make_shared<TrianglesShape>(Cached(aMesh, &MeshData::triangles), aScale);
}

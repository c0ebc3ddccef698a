#include "engine/physics/bullet/MeshContacts.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace {

// Rounding in Bullet's search and in this test, in metres; far below what the test ever saves by.
constexpr float roundingRoom = 0.02f;

// The convex shape's box in the mesh's frame, and how far from it a triangle may lie and still give a contact
// point. Bullet gives one when the search puts the shapes, their margins taken off, nearer than the sum of
// their margins and the manifold's threshold; the box holds the shape with its margin, and the triangle's own
// margin may reach towards it, so a triangle farther from the box than this gives none.
struct Sieve {
    const SievedMeshShape* mesh = nullptr;
    btVector3 center;
    btVector3 halfSize;
    float reach = 0.0f;

    // Along any axis, the box and the triangle far apart: a bound on their distance, and so on the shape's.
    bool Apart(const btVector3* aTriangle, const btVector3& anAxis) const {
        const float first = anAxis.dot(aTriangle[0]);
        const float second = anAxis.dot(aTriangle[1]);
        const float third = anAxis.dot(aTriangle[2]);
        const float middle = anAxis.dot(center);
        const float spread = anAxis.absolute().dot(halfSize);
        const float room = reach * anAxis.length();
        return middle - spread > std::max({first, second, third}) + room ||
               middle + spread < std::min({first, second, third}) - room;
    }

    // The boxes' own axes first, which cost least, then the face's plane and the sides of its prism. An axis
    // of no length never parts them.
    bool Misses(const btVector3* aTriangle) const {
        for (int axis = 0; axis < 3; ++axis) {
            const float low = std::min({aTriangle[0][axis], aTriangle[1][axis], aTriangle[2][axis]});
            const float high = std::max({aTriangle[0][axis], aTriangle[1][axis], aTriangle[2][axis]});
            if (low > center[axis] + halfSize[axis] + reach || high < center[axis] - halfSize[axis] - reach)
                return true;
        }
        const btVector3 sides[3] = {aTriangle[1] - aTriangle[0], aTriangle[2] - aTriangle[1],
                                    aTriangle[0] - aTriangle[2]};
        const btVector3 normal = sides[0].cross(sides[1]);
        if (Apart(aTriangle, normal)) return true;
        for (const btVector3& side : sides) {
            if (Apart(aTriangle, side.cross(normal))) return true;
        }
        return false;
    }
};

// Bullet seeks one pair's contacts at a time, so one sieve serves the pair being sought.
const Sieve* currentSieve = nullptr;

struct SievingCallback final : btTriangleCallback {
    SievingCallback(const Sieve& aSieve, btTriangleCallback& aTarget) : sieve(aSieve), target(aTarget) {}

    void processTriangle(btVector3* aTriangle, int aPart, int anIndex) override {
        if (!sieve.Misses(aTriangle)) target.processTriangle(aTriangle, aPart, anIndex);
    }

    const Sieve& sieve;
    btTriangleCallback& target;
};

// Bullet's own search for a convex shape against a mesh, with the sieve set for the mesh while it runs. A
// template rather than a field for the side, so that it fits the dispatcher's pool as Bullet's does.
template <bool meshFirst>
class SievedSearch final : public btConvexConcaveCollisionAlgorithm {
public:
    SievedSearch(const btCollisionAlgorithmConstructionInfo& anInfo, const btCollisionObjectWrapper* aFirst,
                 const btCollisionObjectWrapper* aSecond)
        : btConvexConcaveCollisionAlgorithm(anInfo, aFirst, aSecond, meshFirst) {}

    void processCollision(const btCollisionObjectWrapper* aFirst, const btCollisionObjectWrapper* aSecond,
                          const btDispatcherInfo& anInfo, btManifoldResult* aResult) override {
        const btCollisionObjectWrapper* convex = meshFirst ? aSecond : aFirst;
        const btCollisionObjectWrapper* mesh = meshFirst ? aFirst : aSecond;
        const auto* sieved = dynamic_cast<const SievedMeshShape*>(mesh->getCollisionShape());
        const btPersistentManifold* manifold = Manifold();
        if (!sieved || !manifold || !convex->getCollisionShape()->isConvex()) {
            btConvexConcaveCollisionAlgorithm::processCollision(aFirst, aSecond, anInfo, aResult);
            return;
        }

        Sieve sieve{.mesh = sieved};
        btVector3 lowest, highest;
        convex->getCollisionShape()->getAabb(
            mesh->getWorldTransform().inverse() * convex->getWorldTransform(), lowest, highest);
        sieve.center = 0.5f * (lowest + highest);
        sieve.halfSize = 0.5f * (highest - lowest);
        sieve.reach = convex->getCollisionShape()->getMargin() + 2.0f * sieved->getMargin() +
                      manifold->getContactBreakingThreshold() + aResult->m_closestPointDistanceThreshold +
                      roundingRoom;
        currentSieve = &sieve;
        btConvexConcaveCollisionAlgorithm::processCollision(aFirst, aSecond, anInfo, aResult);
        currentSieve = nullptr;
    }

    struct Make final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& anInfo,
                                                       const btCollisionObjectWrapper* aFirst,
                                                       const btCollisionObjectWrapper* aSecond) override {
            void* memory = anInfo.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SievedSearch));
            return new (memory) SievedSearch(anInfo, aFirst, aSecond);
        }
    };

private:
    // The pair keeps one manifold for as long as it lives; its threshold is the one that Bullet's search
    // uses.
    const btPersistentManifold* Manifold() {
        static btManifoldArray manifolds;
        manifolds.resize(0);
        getAllContactManifolds(manifolds);
        return manifolds.size() == 1 ? manifolds[0] : nullptr;
    }
};

static_assert(sizeof(SievedSearch<true>) == sizeof(btConvexConcaveCollisionAlgorithm));

}  // namespace

void SievedMeshShape::processAllTriangles(btTriangleCallback* aCallback, const btVector3& aLowest,
                                          const btVector3& aHighest) const {
    if (!currentSieve || currentSieve->mesh != this) {
        btScaledBvhTriangleMeshShape::processAllTriangles(aCallback, aLowest, aHighest);
        return;
    }
    SievingCallback sieving(*currentSieve, *aCallback);
    btScaledBvhTriangleMeshShape::processAllTriangles(&sieving, aLowest, aHighest);
}

void SieveMeshContacts(btCollisionDispatcher& aDispatcher) {
    static SievedSearch<false>::Make convexFirst;
    static SievedSearch<true>::Make meshFirst;
    for (int type = 0; type < CONCAVE_SHAPES_START_HERE; ++type) {
        if (!btBroadphaseProxy::isConvex(type)) continue;
        aDispatcher.registerCollisionCreateFunc(type, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, &convexFirst);
        aDispatcher.registerCollisionCreateFunc(SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, type, &meshFirst);
    }
}

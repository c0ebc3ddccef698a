#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/bullet/MeshContacts.h"

// Every race is tuned against the contacts that Bullet makes, so sieving a mesh's triangles may leave out
// only triangles that would have given no point. Two worlds see the same shapes move over the same mesh, one
// of them through the sieve, and must hold the same contact points, bit for bit, after every step.

namespace {

// A hilly floor with a steep bank along one side, so that shapes meet faces at every slant.
struct Ground {
    Ground() {
        constexpr int cells = 16;
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                const float height =
                    0.4f * std::sin(0.9f * x) * std::cos(0.7f * z) + (x > 12 ? 1.5f * (x - 12) : 0);
                points.emplace_back(x - cells / 2.0f, height, z - cells / 2.0f);
            }
        }
        for (int z = 0; z < cells; ++z) {
            for (int x = 0; x < cells; ++x) {
                const int corner = z * (cells + 1) + x;
                for (const int offset : {0, cells + 1, 1, 1, cells + 1, cells + 2})
                    indices.push_back(corner + offset);
            }
        }
        array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
            static_cast<int>(points.size()), points[0].m_floats, sizeof(btVector3));
        tree = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
    }

    std::vector<btVector3> points;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

// A car's body as the game builds one: hulls in a compound, beside a crate, a ball and a capsule.
struct Movers {
    Movers() {
        for (const btVector3 corner : {btVector3(1, 0.3f, 2), btVector3(0.9f, 0.8f, 1.6f),
                                       btVector3(1, 0.2f, -2.1f), btVector3(0.8f, 0.9f, -1.2f)}) {
            for (const float side : {-1.0f, 1.0f}) chassis.addPoint(corner * btVector3(side, 1, 1), false);
        }
        chassis.setMargin(0.02f);
        chassis.recalcLocalAabb();
        for (const btVector3 corner : {btVector3(0.6f, 0.8f, 0.7f), btVector3(0.5f, 1.3f, 0.4f)}) {
            for (const float side : {-1.0f, 1.0f}) {
                cabin.addPoint(corner * btVector3(side, 1, 1), false);
                cabin.addPoint(corner * btVector3(side, 1, -1), false);
            }
        }
        cabin.setMargin(0.02f);
        cabin.recalcLocalAabb();
        car.addChildShape(btTransform::getIdentity(), &chassis);
        car.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.1f, -0.3f)), &cabin);
    }

    btConvexHullShape chassis, cabin;
    btCompoundShape car{false};
    btBoxShape crate{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ball{0.4f};
    btCapsuleShape capsule{0.3f, 1.2f};
};

// The floor comes before the shapes and the wall after them, since Bullet pairs the older object first and
// the search runs from either side.
struct World {
    World(btCollisionShape& aMesh, Movers& aMovers, bool aSieved) {
        if (aSieved) SieveMeshContacts(dispatcher);
        floor.setCollisionShape(&aMesh);
        floor.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(2, -1, 3)));
        world.addCollisionObject(&floor);
        for (btCollisionShape* shape :
             {static_cast<btCollisionShape*>(&aMovers.car), static_cast<btCollisionShape*>(&aMovers.crate),
              static_cast<btCollisionShape*>(&aMovers.ball),
              static_cast<btCollisionShape*>(&aMovers.capsule)}) {
            movers.push_back(std::make_unique<btCollisionObject>());
            movers.back()->setCollisionShape(shape);
            world.addCollisionObject(movers.back().get());
        }
        wall.setCollisionShape(&aMesh);
        wall.setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), 1.3f), btVector3(3, 0, 0)));
        world.addCollisionObject(&wall);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btCollisionObject floor, wall;
    std::vector<std::unique_ptr<btCollisionObject>> movers;
};

// Each shape drifts, tumbling, from high over the floor down through it, so that it comes near, touches,
// sinks in and rises again while its manifold remembers the points of the step before.
btTransform PoseAt(int aStep, int aMover) {
    const float time = 0.05f * aStep + 1.7f * aMover;
    const btVector3 place(5.0f * std::sin(0.31f * time + aMover), 1.2f - 0.4f * std::fmod(time, 6.0f),
                          5.0f * std::cos(0.23f * time));
    const btQuaternion turn(btVector3(std::sin(time), 1.0f, std::cos(2.0f * time)).normalized(), 0.8f * time);
    return btTransform(turn, place);
}

struct Tally {
    int points = 0;
    int differences = 0;
};

void Compare(World& aPlain, World& aSieved, Tally& aTally) {
    ASSERT_EQ(aPlain.dispatcher.getNumManifolds(), aSieved.dispatcher.getNumManifolds());
    for (int i = 0; i < aPlain.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& plain = *aPlain.dispatcher.getInternalManifoldPointer()[i];
        const btPersistentManifold& sieved = *aSieved.dispatcher.getInternalManifoldPointer()[i];
        ASSERT_EQ(plain.getNumContacts(), sieved.getNumContacts()) << "manifold " << i;
        aTally.points += plain.getNumContacts();
        for (int j = 0; j < plain.getNumContacts(); ++j) {
            const btManifoldPoint& a = plain.getContactPoint(j);
            const btManifoldPoint& b = sieved.getContactPoint(j);
            const bool same = std::memcmp(&a.m_localPointA, &b.m_localPointA, sizeof(btVector3)) == 0 &&
                              std::memcmp(&a.m_localPointB, &b.m_localPointB, sizeof(btVector3)) == 0 &&
                              std::memcmp(&a.m_normalWorldOnB, &b.m_normalWorldOnB, sizeof(btVector3)) == 0 &&
                              std::memcmp(&a.m_distance1, &b.m_distance1, sizeof(float)) == 0 &&
                              a.m_index0 == b.m_index0 && a.m_index1 == b.m_index1 &&
                              a.m_lifeTime == b.m_lifeTime;
            aTally.differences += same ? 0 : 1;
        }
    }
}

}  // namespace

TEST(MeshContacts, ASievedMeshGivesBulletsOwnContactPoints) {
    Ground ground;
    Movers movers;
    const btVector3 scale(1.3f, 0.8f, 1.1f);
    btScaledBvhTriangleMeshShape plainMesh(ground.tree.get(), scale);
    SievedMeshShape sievedMesh(ground.tree.get(), scale);
    World plain(plainMesh, movers, false);
    World sieved(sievedMesh, movers, true);

    Tally tally;
    for (int step = 0; step < 600; ++step) {
        for (size_t mover = 0; mover < plain.movers.size(); ++mover) {
            const btTransform pose = PoseAt(step, static_cast<int>(mover));
            plain.movers[mover]->setWorldTransform(pose);
            sieved.movers[mover]->setWorldTransform(pose);
        }
        plain.world.performDiscreteCollisionDetection();
        sieved.world.performDiscreteCollisionDetection();
        Compare(plain, sieved, tally);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(tally.differences, 0);
    EXPECT_GT(tally.points, 2000);  // the shapes did meet the meshes, and often
}

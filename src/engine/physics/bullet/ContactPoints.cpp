#include "engine/physics/bullet/ContactPoints.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

#include "engine/physics/RigidBody.h"

namespace {

using Combine = PhysicMaterial::Combine;

int ColliderIndex(const btCollisionObjectWrapper* aSide) {
    const std::vector<ColliderProxy*>& colliders = SolidOf(*aSide->getCollisionObject()).colliders;
    for (; aSide; aSide = aSide->m_parent) {
        const auto match = std::ranges::find(colliders, aSide->getCollisionShape()->getUserPointer());
        if (match != colliders.end()) return static_cast<int>(match - colliders.begin());
    }
    return 0;
}

const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper& aSide, int anIndex) {
    static const PhysicMaterial standard;
    const auto& material = SolidOf(*aSide.getCollisionObject()).colliders[anIndex]->collider.Material();
    return material ? *material : standard;
}

float Combined(float aFirst, float aSecond, Combine aWay) {
    switch (aWay) {
        case Combine::Minimum: return std::min(aFirst, aSecond);
        case Combine::Multiply: return aFirst * aSecond;
        case Combine::Maximum: return std::max(aFirst, aSecond);
        default: return 0.5f * (aFirst + aSecond);
    }
}

// A body that asks for continuous collision, a small, quick one that must not pass through what it meets.
bool Keen(const btCollisionObject& anObject) {
    const std::vector<ColliderProxy*>& colliders = SolidOf(anObject).colliders;
    return !colliders.empty() && colliders[0]->body && colliders[0]->body->ContinuousCollision();
}

// Each triangle is tested by itself, so a body sliding over a seam would meet the next one edge on and stop
// dead. The face's own normal, on the body's side, lets it slide on. A small body that lands hard can carry
// its centre to the face, or past it, before its first point is found; the centre's side then tells nothing,
// and for a body that asks for continuous collision the face turns the way Bullet's own normal leads. That
// point's end on the triangle moves too, to lie one depth from the other along the new normal: Bullet drops a
// point whose ends have drifted sideways of its normal by more than its threshold, and would drop this deep,
// slanted one in the step it was found.
void UseFaceNormal(btManifoldPoint& aPoint, const btCollisionObjectWrapper& aSide,
                   const btCollisionObjectWrapper& anOther, float aSign) {
    if (aSide.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    const auto& triangle = static_cast<const btTriangleShape&>(*aSide.getCollisionShape());
    const btVector3* corners = triangle.m_vertices1;
    btVector3 normal =
        aSide.getWorldTransform().getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (normal.fuzzyZero()) return;
    normal.normalize();
    const float along = normal.dot(aPoint.m_normalWorldOnB);
    const btVector3 toOther = anOther.getCollisionObject()->getWorldTransform().getOrigin() -
                              aSide.getWorldTransform() * corners[0];
    const float height = normal.dot(toOther);
    const bool byBullet =
        along != 0.0f && std::abs(height) < -aPoint.m_distance1 && Keen(*anOther.getCollisionObject());
    normal *= byBullet ? Sign(along) : aSign * Sign(height);
    aPoint.m_distance1 *= std::max(0.0f, normal.dot(aPoint.m_normalWorldOnB));
    aPoint.m_normalWorldOnB = normal;
    if (!byBullet) return;
    const btTransform& place = aSide.getCollisionObject()->getWorldTransform();
    if (aSign > 0.0f) {
        aPoint.m_positionWorldOnB = aPoint.m_positionWorldOnA - normal * aPoint.m_distance1;
        aPoint.m_localPointB = place.invXform(aPoint.m_positionWorldOnB);
    } else {
        aPoint.m_positionWorldOnA = aPoint.m_positionWorldOnB + normal * aPoint.m_distance1;
        aPoint.m_localPointA = place.invXform(aPoint.m_positionWorldOnA);
    }
}

}  // namespace

bool PrepareContactPoint(btManifoldPoint& aPoint, const btCollisionObjectWrapper* aSideA, int, int,
                         const btCollisionObjectWrapper* aSideB, int, int) {
    aPoint.m_partId0 = ColliderIndex(aSideA);
    aPoint.m_partId1 = ColliderIndex(aSideB);
    const PhysicMaterial& a = MaterialOf(*aSideA, aPoint.m_partId0);
    const PhysicMaterial& b = MaterialOf(*aSideB, aPoint.m_partId1);
    aPoint.m_combinedFriction =
        Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
    aPoint.m_combinedRestitution =
        Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
    UseFaceNormal(aPoint, *aSideB, *aSideA, 1.0f);
    UseFaceNormal(aPoint, *aSideA, *aSideB, -1.0f);
    return true;
}

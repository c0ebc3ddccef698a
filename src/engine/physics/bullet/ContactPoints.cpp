#include "engine/physics/bullet/ContactPoints.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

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

// Each triangle is tested by itself, so a body sliding over a seam would meet the next one edge on and stop
// dead. The face's own normal, on the body's side, lets it slide on.
void UseFaceNormal(btManifoldPoint& aPoint, const btCollisionObjectWrapper& aSide,
                   const btCollisionObjectWrapper& anOther, float aSign) {
    if (aSide.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return;
    const auto& triangle = static_cast<const btTriangleShape&>(*aSide.getCollisionShape());
    const btVector3* corners = triangle.m_vertices1;
    btVector3 normal =
        aSide.getWorldTransform().getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (normal.fuzzyZero()) return;
    const btVector3 toOther = anOther.getCollisionObject()->getWorldTransform().getOrigin() -
                              aSide.getWorldTransform() * corners[0];
    normal = normal.normalized() * (aSign * Sign(normal.dot(toOther)));
    aPoint.m_distance1 *= std::max(0.0f, normal.dot(aPoint.m_normalWorldOnB));
    aPoint.m_normalWorldOnB = normal;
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

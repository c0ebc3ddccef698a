/*
 * Builds placements from position, angles and scale, and turns normals and other vectors into unit
 * directions.
 */
#include "bake/kit/Placement.h"

namespace bake {

Affine Placement(Vector3 aPosition, Vector3 anAngles, Vector3 aScale) {
    return Affine::From(aPosition, Quaternion::Euler(anAngles), aScale);
}

Vector3 TransformNormal(const Affine& aPlacement, Vector3 aNormal) {
    const auto& [x, y, z, origin] = aPlacement;
    // The columns' cross products keep normals perpendicular under uneven scale; a mirror flips
    // them, which Sign undoes.
    const Vector3 normal = Cross(y, z) * aNormal.x + Cross(z, x) * aNormal.y + Cross(x, y) * aNormal.z;
    return Unit(normal * Sign(aPlacement.Determinant()));
}

Vector3 Unit(Vector3 aVector) {
    const float length = aVector.Length();
    return length > 0.0f ? aVector / length : Vector3::up;
}

}  // namespace bake

/*
 * Builds the triangles of a particle system anew for each viewpoint. Prepare works out how each
 * particle looks in the world right now, skips those that would not show, and hands the rest to a
 * builder for solids, streaks, fixed quads or billboards. The builders append to one shared mesh
 * whose vertices are already in world space.
 */
#include "engine/render/MeshBuilding.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace {
using Facing = ParticleLook::Facing;

// A particle in the world, as it looks at this moment.
struct Shown {
    Vector3 position;
    Vector3 velocity;
    Vector3 axis;
    float size;
    float angle;
    Color color;
    int tile;
};

// The tile counts along rows of a square sheet: with 4 a side, tile 6 is column 2, row 1, and
// covers u 0.5 to 0.75 and v 0.25 to 0.5. The corners must come in the order that CloseQuad joins.
void AddQuad(Mesh& aMesh, const Shown& aParticle, Vector3 aHalfRight, Vector3 aHalfUp, int aTiles) {
    const Color32 color = Color32::From(aParticle.color);
    const float span = 1.0f / static_cast<float>(aTiles);
    const Vector2 corner{static_cast<float>(aParticle.tile % aTiles),
                         static_cast<float>(aParticle.tile / aTiles)};
    for (const Vector2 uv : {Vector2::zero, Vector2::up, Vector2::right, Vector2::one}) {
        const Vector3 offset = aHalfRight * (uv.x * 2.0f - 1.0f) + aHalfUp * (uv.y * 2.0f - 1.0f);
        AddVertex(aMesh, aParticle.position + offset, (corner + uv) * span, color);
    }
    CloseQuad(aMesh);
}

// Turns the quad by the particle's angle within its own plane before aFacing places it in the
// world. The factor 0.5 is there because AddQuad takes half extents.
void AddTurnedQuad(Mesh& aMesh, const Shown& aParticle, Quaternion aFacing, int aTiles) {
    const float cosine = std::cos(aParticle.angle) * aParticle.size * 0.5f;
    const float sine = std::sin(aParticle.angle) * aParticle.size * 0.5f;
    AddQuad(aMesh, aParticle, aFacing * Vector3{cosine, sine, 0.0f}, aFacing * Vector3{-sine, cosine, 0.0f},
            aTiles);
}

// It fades before it can fill the view, which would blind the player and cost a screen of blending. It is
// also drawn from nearer by, at the same apparent size, so that the ground does not cut a line through it.
void AddBillboard(Mesh& aMesh, Shown aParticle, const ParticleLook& aLook, const Viewpoint& aViewpoint) {
    const Vector3 fromEye = aParticle.position - aViewpoint.position;
    const float distance = fromEye.Length();
    // Distance is measured in particle sizes: fully shown at 1.5, half faded at 1.05, gone at 0.6.
    // The return below also keeps a distance of 0 out of the division.
    aParticle.color.a *= InverseLerp(0.6f, 1.5f, distance / aParticle.size);
    if (aParticle.color.a <= 0.0f) return;
    // A particle of size 1 at distance 3 gets 0.9: it is drawn at 2.7 with size 0.9, so it covers
    // the same part of the view.
    const float nearer = 1.0f - 0.3f * aParticle.size / distance;
    aParticle.position = aViewpoint.position + fromEye * nearer;
    aParticle.size *= nearer;
    AddTurnedQuad(aMesh, aParticle, aViewpoint.rotation, aLook.tiles);
}

// Its head is at the particle, unless it stands still: then it reaches out from there, as a flame does.
void AddStreak(Mesh& aMesh, Shown aParticle, const ParticleLook& aLook, const Viewpoint& aViewpoint) {
    const float speed = aParticle.velocity.Length();
    const Vector3 along = speed > 0.0f ? aParticle.velocity / speed : aParticle.axis;
    // Half the full length, which grows with speed: size 0.2, length 2, speed 10 and stretch 0.05
    // give 0.4 + 0.5 = 0.9, so half is 0.45.
    const Vector3 halfLength = along * ((aParticle.size * aLook.length + speed * aLook.stretch) * 0.5f);
    // Perpendicular to both the line of sight and the streak, which turns the flat side to the
    // eye.
    const Vector3 across = Cross(aParticle.position - aViewpoint.position, along).Normalized();
    aParticle.position += speed > 0.0f ? -halfLength : halfLength;
    AddQuad(aMesh, aParticle, halfLength, across * (aParticle.size * 0.5f), aLook.tiles);
}

// A tumbling solid turns about an axis derived from its own start direction, so particles thrown
// different ways tumble differently. The others point their +z along the velocity or axis and roll
// around it.
Quaternion SolidRotation(const Shown& aParticle, Facing aFacing) {
    const float degrees = ToDegrees(aParticle.angle);
    if (aFacing == Facing::Tumbling)
        return Quaternion::AngleAxis(degrees, Cross(aParticle.axis, {0.3f, 0.9f, 0.1f}));
    return Quaternion::Look(aFacing == Facing::Velocity ? aParticle.velocity : aParticle.axis) *
           Quaternion::AngleAxis(degrees, Vector3::forward);
}

void AddSolid(Mesh& aMesh, const Shown& aParticle, const ParticleLook& aLook) {
    const Mesh& solid = *aLook.mesh;
    const Quaternion rotation = SolidRotation(aParticle, aLook.facing);
    const Affine placement =
        Affine::From(aParticle.position, rotation, Vector3{1.0f, 1.0f, aLook.length} * aParticle.size);
    // Taken before any vertex is added, since the solid's own indices count from 0.
    const auto first = static_cast<uint32_t>(aMesh.positions.size());
    for (size_t i = 0; i < solid.positions.size(); ++i) {
        const Color color =
            solid.colors.empty() ? aParticle.color : aParticle.color * solid.colors[i].ToColor();
        AddVertex(aMesh, placement.TransformPoint(solid.positions[i]),
                  solid.uvs.empty() ? Vector2{} : solid.uvs[i], Color32::From(color));
        // Only solids add normals. The look applies to the whole system, so the mesh has either
        // one normal for each vertex or none at all.
        aMesh.normals.push_back(solid.normals.empty() ? Vector3::up : rotation * solid.normals[i]);
    }
    // The solid's parts are merged into the single part that ClearForRebuild leaves.
    for (const auto& part : solid.parts) {
        for (const uint32_t index : part) aMesh.parts[0].push_back(first + index);
    }
}
}  // namespace

Renderer::Geometry ParticleSystem::Prepare(const Viewpoint& aViewpoint) {
    // World particles are stored in world space already, so moving the object must not move them
    // again.
    const Affine toWorld = space == Space::Local ? Object().LocalToWorld() : Affine{};
    const float scale = space == Space::Local ? SpaceScale() : 1.0f;
    // The tile count is used as a divisor, so 0 or less becomes 1.
    look.tiles = std::max(look.tiles, 1);

    ClearForRebuild(drawn);
    for (const Particle& particle : particles) {
        const float age = particle.startLifetime - particle.remainingLifetime;
        // Without spin the angle is shown as 0, though the stored one may be random to pick a
        // tile: 2.5 becomes 2500, and on a sheet of 4 by 4 that is tile 4. Spin is worked out from
        // the age, so the stored angle never changes here.
        const Shown shown{
            .position = toWorld.TransformPoint(particle.position),
            .velocity = toWorld.TransformVector(particle.velocity),
            .axis = toWorld.TransformVector(particle.axis).Normalized(),
            .size = particle.size * scale * SampleStops(look.sizes, particle.LifeShare(), 1.0f),
            .angle = spin > 0.0f ? particle.angle + particle.spin * age : 0.0f,
            .color = particle.color * SampleStops(look.colors, particle.LifeShare(), Color::white),
            .tile = ToInt(particle.angle * 1000.0f) %
                    (look.tiles * look.tiles),  // the angle is its random number
        };
        // Dead particles can still be listed, as one may use up its life in the frame of its
        // birth.
        if (particle.remainingLifetime <= 0.0f || shown.size <= 0.0f || shown.color.a <= 0.0f) continue;

        // A mesh takes precedence over the facing, which then only decides how the solid turns.
        if (look.mesh) {
            AddSolid(drawn, shown, look);
        } else if (look.facing == Facing::Velocity) {
            AddStreak(drawn, shown, look, aViewpoint);
        } else if (look.facing == Facing::Axis) {
            AddTurnedQuad(drawn, shown, Quaternion::Look(shown.axis), look.tiles);
        } else {
            AddBillboard(drawn, shown, look, aViewpoint);
        }
    }
    drawn.Changed();
    // The next Prepare overwrites this mesh.
    return {&drawn};
}

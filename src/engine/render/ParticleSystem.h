#pragma once

#include <span>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

struct Particle {
    Vector3 position;  // in the system's space, as is the velocity
    Vector3 velocity;
    float remainingLifetime = 0.0f;  // 0 or less kills it
    float startLifetime = 0.0f;
    float size = 0.0f;
    float angle = 0.0f;  // radians at birth, and then radians a second
    float spin = 0.0f;
    Color color;
    Vector3 axis;  // the direction in which it was emitted

    // From 0 at birth to 1 at death.
    float LifeShare() const { return InverseLerp(startLifetime, 0.0f, remainingLifetime); }
};

// Where particles start, and in which direction.
struct ParticleShape {
    enum class Type {
        Sphere,      // outwards from inside it
        Hemisphere,  // its +z half
        Cone,        // along +z from a disc, within `angle` of the axis
        Ring,        // outwards from a circle about z, raised by up to `angle` towards +z
        Mesh,  // outwards from its surface; without one, the mesh shown on this object, or else a sphere
    };
    NESTED_ENUM_NAMES(Type, Sphere, Hemisphere, Cone, Ring, Mesh)

    Type type = Type::Cone;
    float radius = 0.0f;
    float angle = 0.0f;  // degrees
    Asset<Mesh> mesh;
    FIELDS(ParticleShape, type, radius, angle, mesh)
};

// How particles are drawn. The lists are spread evenly over a particle's life and multiply its own values.
struct ParticleLook {
    enum class Facing {
        Camera,
        Velocity,  // the texture's right points along the path
        Axis,      // across the direction of emission: rings and shock waves
        Tumbling,  // a mesh, turning about its own axis
    };
    NESTED_ENUM_NAMES(Facing, Camera, Velocity, Axis, Tumbling)

    Facing facing = Facing::Camera;
    std::vector<Color> colors;
    std::vector<float> sizes;
    float stretch = 0.0f;  // seconds of travel added to the length of a particle that faces its velocity
    float length = 1.0f;   // of the same, in sizes
    int tiles = 1;         // the texture holds this many variants by as many; each particle picks one
    Asset<Mesh> mesh;      // one unit across
    FIELDS(ParticleLook, facing, colors, sizes, stretch, length, tiles, mesh)
};

// One emitter. Particles are gameplay, so they move after the frame hooks whether or not anything draws them,
// and every field may change at any time. Lengths and speeds grow with the object's scale. The operations act
// on this system alone, not on those of its children.
class ParticleSystem final : public Renderer, public Roster<ParticleSystem> {
public:
    enum class Space { World, Local };
    NESTED_ENUM_NAMES(Space, World, Local)

    using Roster<ParticleSystem>::Running;

    // Clears, and starts from the beginning.
    void Play();
    // The living particles finish.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    // At once, also when stopped or not emitting.
    void Emit(int aCount);
    // For the next Play and those after it.
    void SetSeed(int aSeed);

    // Waiting for its delay, or within its duration.
    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || ParticleCount() > 0; }
    int ParticleCount() const;
    // Oldest first, to read and write in place. One that was killed keeps its place until the next step.
    std::span<Particle> Particles() { return particles; }

    void Simulate(float aSeconds);

    // Around the living particles, or the object's position when there are none.
    Bounds WorldBounds() const override;
    bool IsEmpty() const override { return particles.empty(); }
    Geometry Prepare(const Viewpoint& aViewpoint) override;

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1.0f;
    float delay = 0.0f;
    Space space = Space::World;
    int maxParticles = 100;

    bool emitting = true;  // the switch for the three below
    float emissionRate = 0.0f;
    float emissionPerUnit = 0.0f;  // of distance moved
    int burst = 0;                 // at the start of each run
    ParticleShape shape;

    // A particle gets between (1 - variation) and 1 times the start value.
    float startLifetime = 1.0f;
    float lifetimeVariation = 0.0f;
    float startSpeed = 0.0f;
    float speedVariation = 0.0f;
    float startSize = 1.0f;
    float sizeVariation = 0.0f;
    Color startColor = Color::white;
    float shadeVariation = 0.0f;
    float spin = 0.0f;             // up to this many degrees a second, either way
    float inheritVelocity = 0.0f;  // share of the emitter's own, in world space

    float gravity = 0.0f;  // downwards; a negative one rises
    float drag = 0.0f;     // a rate per second
    ParticleLook look;
    DERIVED_FIELDS(ParticleSystem, Renderer, playOnEnable, loop, duration, delay, space, maxParticles,
                   emitting, emissionRate, emissionPerUnit, burst, shape, startLifetime, lifetimeVariation,
                   startSpeed, speedVariation, startSize, sizeVariation, startColor, shadeVariation, spin,
                   inheritVelocity, gravity, drag, look)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void MoveParticles(float aSeconds);
    void RunEmission(float aSeconds);
    void EmitAlongPath(float aSeconds, Vector3 aTravel);
    Particle* Spawn();
    float Vary(float aValue, float aVariation);
    float SpaceScale() const;

    std::vector<Particle> particles;
    RandomSource random;
    int seed = 0;  // 0 goes on with the stream
    bool playing = false;
    bool burstDue = false;
    float time = 0.0f;  // negative during the delay
    float owed = 0.0f;  // the fraction of a particle that the rates have earned
    bool hasLastPosition = false;
    Vector3 lastPosition;
    Vector3 emitterVelocity;
    Mesh drawn;
};

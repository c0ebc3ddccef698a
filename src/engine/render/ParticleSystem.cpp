/*
 * Runs a particle system: it starts and stops playing, spawns particles, moves and ages them, and
 * reports their bounds. Play resets the clock and the emission state, then each Simulate moves the
 * existing particles before RunEmission adds new ones. Depending on the space, particles are
 * stored in world coordinates or in the object's. Random choices draw from one stream, so adding
 * or reordering draws changes what a given seed produces.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/MeshBuilding.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {
// An emitter that moves farther than this in one frame was put there, and leaves nothing on the way.
constexpr float longestTravel = 25.0f;

struct Start {
    Vector3 position;
    Vector3 direction;
};

// The larger of two triangles, which favours big faces enough without a table of areas.
Start OnMesh(const Mesh& aMesh, RandomSource& aRandom) {
    Start start;
    float largest = -1.0f;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Picks a triangle across all parts, then walks to its part. With parts of 6 and 9
        // indices, triangle 3 starts at index 9, which becomes index 3 of the second part.
        size_t index = 3 * static_cast<size_t>(aRandom.Int(0, static_cast<int>(aMesh.TriangleCount()) - 1));
        auto part = aMesh.parts.begin();
        while (index + 3 > part->size()) index -= (part++)->size();
        const Vector3 corner = aMesh.positions[(*part)[index]];
        const Vector3 first = aMesh.positions[(*part)[index + 1]] - corner;
        const Vector3 second = aMesh.positions[(*part)[index + 2]] - corner;
        // Its length is twice the triangle's area, so comparing squared lengths compares areas.
        // Since largest starts at -1, the first attempt counts even if its area is 0.
        const Vector3 normal = Cross(first, second);
        if (normal.LengthSquared() <= largest) continue;
        largest = normal.LengthSquared();
        // A triangle widens away from its corner, and the square root spreads the points evenly
        // over it.
        const float away = std::sqrt(aRandom.Value());
        start = {corner + Lerp(first, second, aRandom.Value()) * away, normal.Normalized()};
    }
    return start;
}

Start InShape(const ParticleShape& aShape, RandomSource& aRandom) {
    switch (aShape.type) {
        case ParticleShape::Type::Cone: {
            const Vector2 spot = aRandom.InsideUnitCircle();
            // The lean grows from the middle to the rim: at an angle of 30 degrees, a spot halfway
            // out tilts by 15.
            const float tilt = ToRadians(aShape.angle) * spot.Length();
            const Vector2 lean = spot.Normalized() * std::sin(tilt);
            return {Vector3{spot.x, spot.y, 0.0f} * aShape.radius, {lean.x, lean.y, std::cos(tilt)}};
        }
        case ParticleShape::Type::Ring: {
            const float turn = aRandom.Value() * 2.0f * pi;
            // Directions lie between straight outwards and the shape's angle towards +z.
            const float rise = aRandom.Value() * ToRadians(aShape.angle);
            const Vector3 out{std::cos(turn), std::sin(turn), 0.0f};
            return {out * aShape.radius, (out * std::cos(rise)).WithZ(std::sin(rise))};
        }
        // A Mesh shape without a usable mesh also ends here, and emits as a sphere.
        default: {
            Vector3 spot = aRandom.InsideUnitSphere();
            if (aShape.type == ParticleShape::Type::Hemisphere) spot.z = std::abs(spot.z);
            return {spot * aShape.radius, spot.Normalized()};
        }
    }
}

// The shape's own mesh comes first, then the one shown on the same object. Null sends Spawn to
// InShape.
const Mesh* EmissionMesh(const ParticleShape& aShape, const SceneObject& anObject) {
    if (aShape.type != ParticleShape::Type::Mesh) return nullptr;
    const Mesh* mesh = aShape.mesh.get();
    if (!mesh) {
        if (const MeshRenderer* shown = anObject.Get<MeshRenderer>()) mesh = shown->mesh.get();
    }
    return mesh && mesh->TriangleCount() > 0 ? mesh : nullptr;
}

bool IsDead(const Particle& aParticle) {
    return aParticle.remainingLifetime <= 0.0f;
}
}  // namespace

void ParticleSystem::OnCreate() {
    // Streams of their own, so that retouching an effect never changes a race.
    static RandomSource seeds;
    if (seed == 0) random = RandomSource(seeds.Bits());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Roster<ParticleSystem>::Join();
    if (playOnEnable || playing) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Roster<ParticleSystem>::Leave();
    // A looping effect remembers that it was playing, and OnEnable starts it again; a single run
    // does not resume by itself.
    playing = playing && loop;
    Clear();
}

// Each seed leaves room for 64 siblings: seed 2 at sibling index 3 becomes 131.
void ParticleSystem::SetSeed(int aSeed) {
    // Systems of one effect are given the same seed, and must not all throw their particles the same way.
    seed = aSeed * 64 + Object().SiblingIndex() % 64;
    random = RandomSource(seed);
}

void ParticleSystem::Play() {
    Clear();
    // Restarting the stream makes a seeded effect draw the same numbers at each Play.
    if (seed != 0) random = RandomSource(seed);
    playing = true;
    burstDue = true;
    // A negative time counts down the delay. The last position is forgotten below, so that moves
    // made before Play do not count as travel.
    time = -delay;
    owed = 0.0f;
    hasLastPosition = false;
    emitterVelocity = {};
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(particles.size() - std::ranges::count_if(particles, IsDead));
}

void ParticleSystem::Emit(int aCount) {
    for (int i = 0; i < aCount && Spawn(); ++i) {
    }
}

float ParticleSystem::Vary(float aValue, float aVariation) {
    // Variation only lowers a positive value: 10 with 0.3 gives 7 to 10. Without variation no
    // random number is drawn.
    return aVariation > 0.0f ? aValue * (1.0f - aVariation * random.Value()) : aValue;
}

float ParticleSystem::SpaceScale() const {
    const Affine& placement = Object().LocalToWorld();
    // The mean length of the three axes, one number even for an unevenly scaled object.
    return (placement.x.Length() + placement.y.Length() + placement.z.Length()) / 3.0f;
}

// Returns null when the list is full. The pointer is good until particles are next removed.
Particle* ParticleSystem::Spawn() {
    if (std::ssize(particles) >= maxParticles) return nullptr;
    particles.reserve(maxParticles);  // a caller may be walking them

    const Mesh* surface = EmissionMesh(shape, Object());
    Start start = surface ? OnMesh(*surface, random) : InShape(shape, random);
    float scale = 1.0f;
    Vector3 carried;
    // World particles take the object's pose, scale and share of its velocity once, at birth, and
    // are independent of it afterwards. Local ones stay in its space, and Prepare places them.
    if (space == Space::World) {
        start = {Object().TransformPoint(start.position), Object().TransformDirection(start.direction)};
        scale = SpaceScale();
        carried = emitterVelocity * inheritVelocity;
    }

    Particle& particle = particles.emplace_back();
    particle.position = start.position;
    particle.axis = start.direction;
    particle.velocity = start.direction * (Vary(startSpeed, speedVariation) * scale) + carried;
    particle.remainingLifetime = particle.startLifetime = Vary(startLifetime, lifetimeVariation);
    particle.size = Vary(startSize, sizeVariation) * scale;
    particle.color = (startColor * Vary(1.0f, shadeVariation)).WithAlpha(startColor.a);
    // The angle also picks the tile, so it is drawn for a sheet of tiles even without spin.
    if (spin > 0.0f || look.tiles > 1) {
        particle.angle = random.Value() * 2.0f * pi;
        particle.spin = ToRadians(random.Float(-spin, spin));
    }
    return &particle;
}

// Moving comes first because EmitAlongPath already advances new particles to the end of the frame.
// A frame of no length must not reach RunEmission, which divides by it.
void ParticleSystem::Simulate(float aSeconds) {
    if (!particles.empty()) MoveParticles(aSeconds);
    if (playing && aSeconds > 0.0f) RunEmission(aSeconds);
}

void ParticleSystem::MoveParticles(float aSeconds) {
    Vector3 fall;
    if (gravity != 0.0f) {
        // In local space the world's down is turned into the object's frame, so particles still
        // fall down when the object is tilted.
        fall = space == Space::World ? Vector3::down * SpaceScale()
                                     : Object().InverseTransformDirection(Vector3::down);
        fall *= gravity * aSeconds;
    }
    // With drag of 0 or more this stays above 0 and at most 1, so a long frame cannot reverse the
    // motion: drag 1 over half a second keeps two thirds.
    const float kept = 1.0f / (1.0f + drag * aSeconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= aSeconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * aSeconds;
    }
    std::erase_if(particles, IsDead);
}

void ParticleSystem::RunEmission(float aSeconds) {
    time += aSeconds;
    if (time < 0.0f) return;

    if (emitting) {
        const Vector3 position = Object().Position();
        Vector3 travel = hasLastPosition ? position - lastPosition : Vector3::zero;
        if (travel.LengthSquared() > longestTravel * longestTravel) travel = {};
        emitterVelocity = travel / aSeconds;
        lastPosition = position;
        // Comes after emitterVelocity is set, because Spawn reads it.
        if (burstDue) Emit(burst);
        // Only the part of the frame after the delay emits: if time goes from -0.01 to 0.02, that
        // is 0.02 seconds.
        EmitAlongPath(std::min(aSeconds, time), travel);
    }
    // While emission is off the position is forgotten, so switching it on again leaves no trail
    // across the gap.
    hasLastPosition = emitting;
    burstDue = false;

    if (time >= duration) {
        // A loop gets its burst again but not its delay, as time restarts at 0.
        playing = burstDue = loop;
        time = 0.0f;
    }
}

// Each particle starts where the emitter was at its moment within the frame, so fast trails have no gaps.
void ParticleSystem::EmitAlongPath(float aSeconds, Vector3 aTravel) {
    float earned = emissionRate * aSeconds;
    if (emissionPerUnit > 0.0f) earned += emissionPerUnit * aTravel.Length();
    if (earned <= 0.0f) return;
    // Fractions carry over between frames: a rate of 50 over 0.03 seconds earns 1.5, which gives
    // one particle and leaves 0.5 owed.
    for (owed += earned; owed >= 1.0f;) {
        owed -= 1.0f;
        Particle* particle = Spawn();
        if (!particle) {
            // Dropping the debt prevents a sudden rush once there is room again.
            owed = 0.0f;
            return;
        }
        // What is still owed tells how long ago this particle was due: with 2.5 earned and nothing
        // left over from before, the two start 0.6 and 0.2 of the frame ago.
        const float shareAgo = std::min(owed / earned, 1.0f);
        // First back to where the emitter was, then forward by the particle's own flight since. A
        // local particle needs no step back, as it travels with the object.
        if (space == Space::World) particle->position -= aTravel * shareAgo;
        particle->position += particle->velocity * (aSeconds * shareAgo);
        particle->remainingLifetime -= aSeconds * shareAgo;
    }
}

Bounds ParticleSystem::WorldBounds() const {
    // The box starts inside out, so the first live particle sets both corners. If it is still
    // inside out after the loop, nothing is alive, and the bounds are a point at the object.
    Vector3 lowest = Vector3::one * infinity;
    Vector3 highest = -lowest;
    const float longest = std::max(look.length, 1.0f);
    for (const Particle& particle : particles) {
        if (IsDead(particle)) continue;
        const float size = particle.size * SampleStops(look.sizes, particle.LifeShare(), 1.0f);
        const Vector3 reach = Vector3::one * (size * longest * 0.5f) + Abs(particle.velocity) * look.stretch;
        lowest = Min(lowest, particle.position - reach);
        highest = Max(highest, particle.position + reach);
    }
    if (lowest.x > highest.x) return {Object().Position(), {}};
    const Bounds bounds = Bounds::FromCorners(lowest, highest);
    return space == Space::World ? bounds : bounds.Transformed(Object().LocalToWorld());
}

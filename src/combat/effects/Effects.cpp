/*
 * Loads the holder, materials and spark systems that the effects share, spawns particle effects by
 * path, and breaks models into flying debris. The breaking functions follow one course: load a
 * debris model at the reference object's pose, move the wanted children out to the holder, give
 * them bodies and a push, then destroy what is left of the model. Initialize has to come first,
 * since parentObject and the materials are set there, and Reset takes the holder down again.
 * Pieces end their own lives through DebrisScript, and spawned effects through
 * DestroyOnParticlesDone.
 */
#include "combat/effects/Effects.h"

#include "combat/effects/DebrisScript.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/Explosions.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "foundation/Layers.h"
#include "foundation/Loader.h"
#include "foundation/Pools.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// Out of sight until a contact calls it.
constexpr Vector3 sparksRest{0.0f, -30.0f, 0.0f};
// The force that throws a wreck or a broken shell up.
constexpr float liftPerMass = 720.0f;
// Force per unit of a flying piece's mass, before the factors for each axis.
constexpr float piecePush = 650.0f;

Asset<PhysicMaterial> DebrisPhysics() {
    return Loader::LoadPhysicMaterial("Debris_Material");
}

// Logs and gives null when the model is missing, and callers then leave without making anything.
// Otherwise the model stands exactly where the reference object does, so its pieces start in the
// right places.
Handle<SceneObject> LoadDebris(const std::string& aPath, SceneObject& aReference) {
    const Handle<SceneObject> loaded = Loader::LoadSceneObject("Debris/" + aPath + "_Prefab");
    if (!loaded) {
        Log::Error("[Effects] No debris {}", aPath);
        return nullptr;
    }
    loaded->SetParent(Effects::parentObject);
    loaded->SetPose(aReference.Position(), aReference.Rotation());
    return loaded;
}

// Hands the piece over to the effects' holder, on the debris layer and in the given look.
void Release(SceneObject& aPiece, const Asset<Material>& aMaterial) {
    // Leaving the loaded model is what saves the piece: whatever is still below the model goes
    // when DropHolder destroys it.
    aPiece.SetParent(Effects::parentObject);
    SceneObjectExtensions::SetLayerRecursively(aPiece, Layers::Debris);
    // Only the piece's own renderer is changed, not those of its children, and a null material
    // leaves the look as it was.
    if (const Handle<Renderer> renderer = aPiece.Get<Renderer>(); renderer && aMaterial) {
        renderer->SetMaterial(aMaterial);
    }
}

// Without a renderer this is a box of no size at the piece's position, so the centre can still be
// used for directions.
Bounds RendererBounds(const SceneObject& aPiece) {
    const Handle<Renderer> renderer = aPiece.Get<Renderer>();
    return renderer ? renderer->WorldBounds() : Bounds{aPiece.Position(), {}};
}

Handle<MeshCollider> AddHull(SceneObject& aPiece) {
    const Handle<MeshCollider> collider = aPiece.Add<MeshCollider>();
    if (const Handle<MeshRenderer> renderer = aPiece.Get<MeshRenderer>()) collider->SetMesh(renderer->mesh);
    collider->SetConvex(true);
    return collider;
}

Handle<RigidBody> AddBody(SceneObject& aPiece, float aMass) {
    // A body that came with the resource is kept and only gets the new mass.
    const Handle<RigidBody> body = aPiece.GetOrAdd<RigidBody>();
    body->interpolate = true;
    body->SetMass(aMass);
    return body;
}

// The direct children that become pieces, last first; the "Destroyed" state stays out.
std::vector<Handle<SceneObject>> Pieces(const SceneObject& aLoaded) {
    // The list holds its own handles, so callers can move pieces to another parent while looping
    // over it.
    std::vector<Handle<SceneObject>> pieces;
    const std::vector<Handle<SceneObject>> children = aLoaded.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child && !Contains((*child)->Name(), "Destroyed")) pieces.push_back(*child);
    }
    return pieces;
}

// Mirrors a downward direction: (1, -2, 0) becomes (1, 2, 0), so pieces below the blast fly up as
// well instead of into the ground.
Vector3 Upwards(Vector3 aVector) {
    return {aVector.x, std::abs(aVector.y), aVector.z};
}

// The loaded holder goes at once, with the parts that it kept.
void DropHolder(SceneObject& aLoaded) {
    aLoaded.Destroy();
}

}  // namespace

void Effects::Initialize() {
    parentObject = Utils::FindOrCreate("_Effects");
    debrisMaterial = Loader::LoadMaterial("Misc/Debris_Material");
    debrisGlowMaterial = Loader::LoadMaterial("Misc/DebrisGlow_Material");

    sparksObject = Loader::LoadSceneObject("Effects/Misc/Sparks_Prefab");
    if (sparksObject) {
        TransformExtensions::ResetToParent(sparksObject, parentObject);
        sparksObject->SetPosition(sparksRest);
        // The children are told apart by order: the first holds the sparks, the second the smoke.
        // Either may be missing, and CreateSparks then emits only the other.
        const Handle<SceneObject> first = sparksObject->Child(0);
        const Handle<SceneObject> second = sparksObject->Child(1);
        sparks = first ? first->Get<ParticleSystem>() : nullptr;
        smoke = second ? second->Get<ParticleSystem>() : nullptr;
    }
    // Refraction strength suits the one graphics interface that the game draws with.
    if (const Asset<Material> refraction = Loader::LoadMaterial("Effects/RefractionShockwave_Material")) {
        refraction->SetFloat("_BumpAmt", 70.0f);
    }
    initialized = true;
}

void Effects::Reset() {
    // The shared spark object hangs below the holder and goes with it, so its handles are cleared
    // too. The materials are kept.
    if (parentObject) parentObject->Destroy();
    parentObject = nullptr;
    sparksObject = nullptr;
    sparks = nullptr;
    smoke = nullptr;
    initialized = false;
}

Handle<SceneObject> Effects::Create(const std::string& aPath, Vector3 aPosition, Vector3 /*aDirection*/) {
    // The number of parts picks the source: "Effects/Explosions/DFA/ArtilleryDustBurst_Prefab" has
    // four and is loaded, while "Misc/Flash" would be asked of the pool as "Misc/" and "Flash". A
    // path with a single part matches neither and ends in the error below.
    const std::vector<std::string> parts = Split(aPath, '/');
    Handle<SceneObject> effect;
    if (parts.size() > 2) {
        effect = Loader::LoadSceneObject(aPath);
    } else if (parts.size() == 2) {
        effect = Pools::GetObjectFromPool(parts[0] + "/", parts[1], true);
    }
    if (!effect) {
        Log::Error("[Effects] Create(). Nothing at {}", aPath);
        return nullptr;
    }
    effect->SetParent(parentObject);
    effect->SetPosition(aPosition);
    // An object from the pool may still carry this component from an earlier use, so it is not
    // simply added.
    effect->GetOrAdd<DestroyOnParticlesDone>();
    return effect;
}

void Effects::CreateDebris(const std::string& aDebrisName, SceneObject& aReferenceObject,
                           const Contact* aCollision) {
    const Handle<SceneObject> loaded = LoadDebris(aDebrisName, aReferenceObject);
    if (!loaded) return;
    Log::Info("[Effects] CreateDebris created: {}", loaded->Name());
    const Vector3 origin = aCollision ? aCollision->point : aReferenceObject.Position();
    const Handle<Renderer> referenceRenderer = aReferenceObject.Get<Renderer>();
    // The pieces take on the look of the object that broke, unless it has no renderer, in which
    // case they keep their own.
    const Asset<Material> material = referenceRenderer ? referenceRenderer->SharedMaterial() : nullptr;
    // A contact without a body gives a speed of 0, so the pieces get no push and simply drop.
    const float hitterSpeed = aCollision && aCollision->body ? aCollision->body->Velocity().Length() : 0.0f;

    for (const Handle<SceneObject>& piece : Pieces(*loaded)) {
        AddHull(*piece);
        const Bounds bounds = RendererBounds(*piece);
        Release(*piece, material);
        piece->Add<DebrisScript>()->Initialize(false);
        // Mass follows size: extents of length 0.5 give a mass of 1.
        const Handle<RigidBody> body = AddBody(*piece, 2.0f * bounds.extents.Length());
        if (aCollision) {
            const Vector3 direction = (piece->Position() - origin).Normalized();
            // VelocityChange leaves mass out, so a hitter at speed 20 sends each piece away from
            // the contact point at 25, whatever its size.
            body->AddForce(direction * hitterSpeed * 1.25f, ForceMode::VelocityChange);
        } else {
            const Vector3 direction = (bounds.center - aReferenceObject.Position()).Normalized();
            // With no contact the pieces burst from the object's centre. The push grows with mass,
            // 3.75 for a mass of 1 and 7.5 for 2, and the same vector is added to the spin.
            const Vector3 push = direction * 3.0f * body->Mass() * 1.25f;
            body->AddForce(push, ForceMode::VelocityChange);
            body->SetAngularVelocity(body->AngularVelocity() + push);
        }
    }
    DropHolder(*loaded);
}

Handle<SceneObject> Effects::ExplodeDebris(const std::string& aDebrisName, SceneObject& aReferenceObject) {
    const Handle<SceneObject> loaded = LoadDebris(aDebrisName, aReferenceObject);
    if (!loaded) return nullptr;
    // Without a body on the reference object, the broken shell gets a mass of 1, falls under
    // gravity and is not kinematic.
    const Handle<RigidBody> referenceBody = aReferenceObject.Get<RigidBody>();
    const float mass = referenceBody ? referenceBody->Mass() : 1.0f;

    const Handle<SceneObject> destroyed = Utils::FindChildSimple(loaded, aDebrisName + "Destroyed");
    if (destroyed) {
        Release(*destroyed, debrisMaterial);
        const Handle<RigidBody> body = AddBody(*destroyed, mass);
        body->useGravity = referenceBody ? referenceBody->useGravity : true;
        body->SetKinematic(referenceBody && referenceBody->IsKinematic());
        const Handle<MeshCollider> collider = destroyed->Add<MeshCollider>();
        if (const Handle<MeshRenderer> renderer = destroyed->Get<MeshRenderer>()) {
            collider->SetMesh(renderer->mesh);
        }
        // A shell without gravity stays in place with its exact mesh as collider; only one that
        // falls is made convex and thrown.
        if (body->useGravity) {
            collider->SetConvex(true);
            // Gives -0.70 to 0.69, used for both x and z, so the shell leans along a diagonal. A
            // mass of 10 with 0.5 gives the force (5, 7200, 5).
            const float a = static_cast<float>(Random::Int(-70, 69)) / 100.0f;
            const Vector3 force{mass * a, liftPerMass * mass, mass * a};
            body->AddForce(force);
            body->AddTorque(force);
        }
    }

    // Setting the origin 4 units below tilts every direction upwards: a piece level with the
    // object and 3 units to its side flies along (0.6, 0.8, 0).
    const Vector3 blastOrigin = aReferenceObject.Position() - Vector3{0.0f, 4.0f, 0.0f};
    for (const Handle<SceneObject>& piece : Pieces(*loaded)) {
        Release(*piece, debrisMaterial);
        const Bounds bounds = RendererBounds(*piece);
        // Has to follow Release, because a piece that gets the effect is given the glowing
        // material here, which Release would overwrite.
        piece->Add<DebrisScript>()->Initialize();
        const Handle<RigidBody> body = AddBody(*piece, 3.0f * bounds.extents.Length());
        const Handle<MeshCollider> collider = AddHull(*piece);
        auto physics = std::make_shared<PhysicMaterial>();
        physics->friction = 0.65f;
        collider->SetMaterial(physics);
        const Vector3 d = Upwards(bounds.center - blastOrigin).Normalized();
        const float r = static_cast<float>(Random::Int(50, 99));
        const float m = body->Mass() * piecePush;
        // The upward factor varies from 2.0 to 2.49 with r, so the pieces reach different heights,
        // while the sideways factor stays at 1.2.
        const Vector3 force{d.x * m * 1.2f, d.y * m * (1.5f + r / 100.0f), d.z * m * 1.2f};
        body->AddForce(force);
        body->AddTorque(force * 0.1f);
    }
    DropHolder(*loaded);
    return destroyed;
}

Handle<SceneObject> Effects::ExplodeCar(const std::string& aDebrisName, SceneObject& aReferenceObject) {
    const Handle<SceneObject> loaded = LoadDebris(aDebrisName + "Debris", aReferenceObject);
    if (!loaded) return nullptr;
    const Handle<RigidBody> carBody = aReferenceObject.Get<RigidBody>();
    const float mass = carBody ? carBody->Mass() : 1.0f;
    // The wreck and the pieces start with the car's velocity, so the explosion carries on in the
    // direction of travel. A car without a body counts as standing still.
    const Vector3 velocity = carBody ? carBody->Velocity() : Vector3{};
    const Asset<PhysicMaterial> physics = DebrisPhysics();

    const Handle<SceneObject> wreck = Utils::FindChildSimple(loaded, aDebrisName + "Destroyed");
    if (wreck) {
        wreck->Add<DebrisScript>()->Initialize(false);
        Release(*wreck, debrisGlowMaterial);
        const Handle<RigidBody> body = AddBody(*wreck, mass);
        body->SetVelocity(velocity);
        const Handle<BoxCollider> box = wreck->Add<BoxCollider>();
        // Without a mesh the box keeps the size it was created with, and that size also sets the
        // strength of the camera shake below.
        if (const Handle<MeshRenderer> renderer = wreck->Get<MeshRenderer>(); renderer && renderer->mesh) {
            box->Fit(renderer->mesh->bounds);
        }
        box->SetMaterial(physics);
        const float a = static_cast<float>(Random::Int(-70, 69)) / 100.0f;
        body->AddForce({mass * a, liftPerMass * mass, mass * a});
        // The turn is mainly about x: with a mass of 1000 and a of 0.5 it is 360000 there against
        // 500 on the other axes. The sign of a decides which way the wreck rolls.
        body->AddTorque({liftPerMass * mass * a, mass * a, mass * a});

        const std::string blast =
            std::string("CarExplosion") + (Explosions::hearts ? "Hearts" : "") + "_Prefab";
        if (const Handle<SceneObject> explosion =
                Pools::GetObjectFromPool("Effects/Explosions/", blast, true)) {
            // Fixed to the wreck, the explosion travels with it as it is thrown.
            TransformExtensions::ResetToParent(explosion, wreck);
            if (const Handle<MeshRenderer> renderer = wreck->Get<MeshRenderer>()) {
                SceneObjectExtensions::SetMeshInChildren(explosion, renderer->mesh);
            }
            SceneObjectExtensions::PlayInChildren(explosion);
            explosion->GetOrAdd<DestroyOnParticlesDone>();
        }
        Cameras::AddShake(wreck->Position(), 0.4f, Vector3::zero, 17.5f * box->Size().Length());
        for (const char* sound : {"General/ExplosionSwoosh", "General/ExplosionMedium", "General/Crash2"}) {
            Audio::PlaySFX3D(sound, wreck, 1.0f, 0, 50.0f, 100.0f);
        }
    }

    for (const Handle<SceneObject>& piece : Pieces(*loaded)) {
        Release(*piece, debrisMaterial);
        const Bounds bounds = RendererBounds(*piece);
        piece->Add<DebrisScript>()->Initialize();
        AddHull(*piece)->SetMaterial(physics);
        const Handle<RigidBody> body = AddBody(*piece, 3.0f * bounds.extents.Length());
        body->SetVelocity(velocity);
        // Measured from the car itself and not from a point below it, so Upwards is needed here to
        // turn the pieces from the underside.
        const Vector3 d = Upwards(bounds.center - aReferenceObject.Position()).Normalized();
        const float m = body->Mass() * piecePush;
        const Vector3 force{d.x * m * 3.0f, d.y * m * 3.5f, d.z * m * 1.05f};
        body->AddForce(force);
        body->AddTorque(force * 0.1f);
    }
    DropHolder(*loaded);
    return wreck;
}

Handle<SceneObject> Effects::ExplodeHorse(const std::string& aDebrisName, SceneObject& aReferenceObject,
                                          Vector3 aVelocity) {
    // Unlike the other breakers this one makes no loose pieces: only the ragdoll is taken out, and
    // the model's other children go with the holder.
    const Handle<SceneObject> loaded = LoadDebris(aDebrisName + "Debris", aReferenceObject);
    if (!loaded) return nullptr;
    const Handle<SceneObject> ragdoll = Utils::FindChildSimple(loaded, aDebrisName + "Destroyed");
    if (ragdoll) {
        ragdoll->SetParent(parentObject);
        SceneObjectExtensions::SetLayerRecursively(ragdoll, Layers::Debris);
        if (const Handle<SkinnedMeshRenderer> skin = ragdoll->GetInChildren<SkinnedMeshRenderer>()) {
            skin->SetMaterial(debrisMaterial);
        }
        // The bone is looked up by this fixed name whatever aDebrisName is. If it or its body is
        // missing, the ragdoll still appears but is not thrown.
        const Handle<SceneObject> pelvis = Utils::FindChild(ragdoll, "HorseMedium Pelvis");
        const Handle<RigidBody> body = pelvis ? pelvis->Get<RigidBody>() : nullptr;
        if (body && body->useGravity) {
            body->SetVelocity(aVelocity * 2.0f);
            // Gives -14 to 13.8. The forces here are fixed and take no account of the body's mass,
            // unlike those for cars and shells.
            const float a = static_cast<float>(Random::Int(-70, 69)) / 100.0f * 20.0f;
            body->AddForce({a, 14400.0f, a});
            body->AddTorque({liftPerMass * a, a, a});
        }
    }
    DropHolder(*loaded);
    return ragdoll;
}

void Effects::CreateSparks(Vector3 aPosition) {
    // One shared object is moved to each contact instead of making a new one, so frequent contacts
    // stay cheap. Before Initialize and after Reset there is no object, and the call does nothing.
    if (!sparksObject) return;
    sparksObject->SetPosition(aPosition);
    if (sparks) sparks->Emit(1);
    if (smoke) smoke->Emit(1);
}

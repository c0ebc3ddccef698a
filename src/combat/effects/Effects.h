#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Handle.h"

struct Contact;
struct Material;
class ParticleSystem;
class SceneObject;

// One-shot effects by their resource's path, and the breaking of scenery and vehicles into debris. Its holder
// keeps whatever must outlive the thing that made it, until the track ends. A missing resource is logged.
class Effects {
public:
    static void Initialize();
    static void Reset();

    // A path of one folder and a name is pooled. The effect keeps its resource's rotation, whatever the
    // direction.
    static Handle<SceneObject> Create(const std::string& aPath, Vector3 aPosition,
                                      Vector3 aDirection = Vector3::up);

    // Scatters the pieces of "Debris/" and the name: away from the contact, or from the middle when there is
    // none.
    static void CreateDebris(const std::string& aDebrisName, SceneObject& aReferenceObject,
                             const Contact* aCollision);
    // These blow the pieces into the air and return what is left of the whole: the piece called "Destroyed".
    static Handle<SceneObject> ExplodeDebris(const std::string& aDebrisName, SceneObject& aReferenceObject);
    static Handle<SceneObject> ExplodeCar(const std::string& aDebrisName, SceneObject& aReferenceObject);
    static Handle<SceneObject> ExplodeHorse(const std::string& aDebrisName, SceneObject& aReferenceObject,
                                            Vector3 aVelocity);

    // From one emitter that serves the whole track.
    static void CreateSparks(Vector3 aPosition);

    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;
    static inline Asset<Material> debrisMaterial;
    static inline Asset<Material> debrisGlowMaterial;

private:
    static inline Handle<SceneObject> sparksObject;
    static inline Handle<ParticleSystem> sparks;
    static inline Handle<ParticleSystem> smoke;
};

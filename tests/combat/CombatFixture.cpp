/*
 * Writes a scratch project to disk for the weapon tests, installs the engine on it and starts the
 * combat managers, which the destructor resets. The prefabs are short scene texts generated here,
 * holding little more than the named children and particles that make up an effect, a projectile
 * or a turret. Tests then add their records with SetData, place boxes in the scene and read from a
 * Target what hit it.
 */
#include "CombatFixture.h"

#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "combat/effects/Impacts.h"
#include "combat/effects/Lights.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/turrets/Turrets.h"
#include "engine/base/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "foundation/Data.h"
#include "foundation/Pools.h"
#include "foundation/data/TextLoader.h"

namespace {

// Effects with a short burst of particles, so that they end within a few frames and go back to their pools.
constexpr std::string_view burst =
    R"({"class": "ParticleSystem", "burst": 3, "startLifetime": 0.05, "duration": 0.05})";

// The particles sit on the children, not on the root: Effect("Sparks_Prefab", 2) gives a root with
// Part0 and Part1, each with its own burst. Doubled braces in the format strings come out as
// single ones.
std::string Effect(std::string_view aName, int aChildren = 1) {
    std::string children;
    for (int i = 0; i < aChildren; ++i) {
        if (i) children += ", ";
        children += fmt::format(R"({{"name": "Part{}", "components": [{}]}})", i, burst);
    }
    return fmt::format(R"({{"objects": [{{"name": "{}", "children": [{}]}}]}})", aName, children);
}

// The children are pasted into the JSON array as they are, so they must be complete objects
// separated by commas; left empty, the root has none.
std::string Bare(std::string_view aName, std::string_view aChildren = "") {
    return fmt::format(R"({{"objects": [{{"name": "{}", "children": [{}]}}]}})", aName, aChildren);
}

}  // namespace

// A hit is recorded before the destroyed check, so hits on a wreck still count in Taken although
// they no longer lower the health. Only the hit that destroys returns true: from 100 health, hits
// of 60, 40 and 10 return false, true and false, and Taken gives 110.
bool Target::Damage(const DamageData& aDamageData) {
    hits.push_back(aDamageData);
    if (destroyed) return false;
    health -= aDamageData.damage;
    if (health > 0.0f) return false;
    destroyed = taggedForDestruction = true;
    return Die(aDamageData);
}

// Leaves the object as it is; the true is what Damage hands back to report the kill.
bool Target::Die(const DamageData& /*aDamageData*/) {
    return true;
}

float Target::Taken() const {
    float total = 0.0f;
    for (const DamageData& hit : hits) total += hit.damage;
    return total;
}

CombatTest::CombatTest() {
    // All files are written before the engine is installed on the folder and the managers start,
    // so that whatever these load at their start is already there.
    folder.Write("Project.json", ReadFile(SourceFolder() / "content/copy/Project.json"));
    const auto prefab = [&](std::string_view aPath, const std::string& aScene) {
        folder.Write(fmt::format("Prefabs/{}.scene", aPath), aScene);
    };
    prefab("Effects/Explosions/Blast_Prefab", Effect("Blast_Prefab"));
    prefab("Effects/Explosions/FuelCloud_Prefab", Effect("FuelCloud_Prefab", 5));
    prefab("Effects/Impacts/Puff_Prefab", Effect("Puff_Prefab"));
    prefab("Effects/Explosions/Destructibles/CrateExplosion_Prefab", Effect("CrateExplosion_Prefab"));
    prefab("Effects/Misc/DebrisSmall_Prefab", Effect("DebrisSmall_Prefab"));
    prefab("Effects/Misc/DebrisBurning_Prefab", Effect("DebrisBurning_Prefab"));
    prefab("Effects/Projectiles/Smoke_Prefab", Effect("Smoke_Prefab"));
    prefab("Effects/Misc/Sparks_Prefab", Effect("Sparks_Prefab", 2));
    prefab("Effects/Misc/DebrisEffect_Prefab", Effect("DebrisEffect_Prefab"));
    prefab("Effects/Misc/DebrisSparks_Prefab", Effect("DebrisSparks_Prefab"));
    prefab("Projectiles/Slug_Prefab", Bare("Slug_Prefab", R"({"name": "SlugGlow"})"));
    prefab("Projectiles/Sticky_Prefab", Bare("Sticky_Prefab", R"({"name": "Off"}, {"name": "On"})"));
    prefab("Projectiles/Missile_Prefab",
           Bare("Missile_Prefab", R"({"name": "Body", "components": [{"class": "MeshRenderer"}]})"));
    // The fire dummy is a child of the part that turns, not of the root, so its offset of 0.6 in y
    // and 1 in z swings round with the barrel while Base stays put.
    prefab("Turrets/Gatling_Prefab",
           Bare("Gatling_Prefab", R"({"name": "Base"}, {"name": "MiniGunTurret", "children": [
                {"name": "MiniGunTurretBarrel"}, {"name": "MiniGunTurretFire_Dummy", "position": [0, 0.6, 1]}]})"));
    prefab("Turrets/LaserPost_Prefab",
           Bare("LaserPost_Prefab", R"({"name": "Base"}, {"name": "LaserTurret", "children": [
                {"name": "LaserTurretFire_Dummy", "position": [0, 0.6, 1]}]})"));
    Engine::Install(folder.Path());
    // The shared data is global and outlives a test, so records from an earlier case would still
    // be there without this.
    Data::shared = {};
    Pools::Initialize();
    Effects::Initialize();
    Explosions::Initialize();
    Impacts::Initialize();
    Lights::Initialize();
    Projectiles::Initialize();
    Turrets::Initialize();
}

CombatTest::~CombatTest() {
    // The reverse of the starting order, so each manager is reset while those started before it
    // are still up.
    Turrets::Reset();
    Projectiles::Reset();
    Lights::Reset();
    Impacts::Reset();
    Explosions::Reset();
    Effects::Reset();
}

void CombatTest::SetData(std::string_view aText) {
    TextLoader::LoadText(aText, Data::shared);
}

Handle<SceneObject> CombatTest::Box(std::string_view aName, Vector3 aPosition, Vector3 aSize, float aMass,
                                    int aLayer) {
    const Handle<SceneObject> box = SceneObject::Create(aName);
    box->SetPosition(aPosition);
    box->SetLayer(aLayer);
    // The size goes into the collider and not into the object's scale, so local offsets and
    // children are not stretched by it.
    box->Add<BoxCollider>()->SetBox(Vector3::zero, aSize);
    if (aMass > 0.0f) box->Add<RigidBody>()->SetMass(aMass);
    return box;
}

Handle<Target> CombatTest::TargetBox(std::string_view aName, Vector3 aPosition, float aMass) {
    return Box(aName, aPosition, Vector3::one, aMass)->Add<Target>();
}

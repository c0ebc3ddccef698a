/*
 * Lays two strips of fire marks behind a car and turns them into meshes. Each active or cooling
 * frame, FireTrailScript adds a mark per strip through LayMarks, and each FireTrail rebuilds its
 * mesh late in the frame if marks came in. Marks carry running numbers, and a number modulo
 * maxMarks gives the slot, so new marks overwrite the oldest. Both strips get their marks in the
 * same calls, which lets SetWheelsOnFire pair them slot by slot. Initialize runs on the first
 * Activate, and until then the strips do not exist.
 */
#include "combat/specials/FireTrailScript.h"

#include "combat/effects/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "foundation/Loader.h"
#include "vehicles/CarScript.h"
#include "vehicles/Vehicles.h"

namespace {

// The first rear pair: left, then right.
constexpr std::array<int, 2> trailWheels{2, 3};
constexpr float burnReach = 2.0f;  // horizontally, from the middle of the wall

}  // namespace

void FireTrail::OnCreate() {
    fireTrails.fill(FireTrailMarkSection{});
    if (const Handle<MeshRenderer> renderer = Object().GetOrAdd<MeshRenderer>()) {
        if (!renderer->mesh) renderer->mesh = MakeAsset<Mesh>();
        // The renderer and this component share one mesh, so what BuildMesh writes is what gets
        // drawn.
        mesh = renderer->mesh;
    }
}

int FireTrail::AddFireTrail(Vector3 aPos, Vector3 aNormal, float anIntensity, int aLastIndex) {
    const float shown = std::min(anIntensity, 1.0f);
    // Only a negative intensity is refused. Zero still lays a mark, an invisible one, and that
    // pushes an old mark out of the ring.
    if (shown < 0.0f) return -1;
    FireTrailMarkSection& mark = fireTrails[numMarks % maxMarks];
    mark.intensity = shown;
    mark.pos = aPos + aNormal * groundOffset;
    mark.normal = aNormal;
    mark.lastIndex = aLastIndex;
    // A strip's first mark has edges too: the first quad stands on it, not on the world's origin.
    mark.posd = mark.pos;
    mark.posu = mark.pos + Vector3::up * markHeight;
    if (aLastIndex != -1) {
        FireTrailMarkSection& previous = fireTrails[aLastIndex % maxMarks];
        mark.tangent = Cross(mark.pos - previous.pos, aNormal).Normalized();
        // A strip's first mark has no step behind it to take a tangent from, so it borrows the
        // second mark's.
        if (previous.lastIndex == -1) previous.tangent = mark.tangent;
    }
    updated = true;
    // Returns the number before the increment; the caller passes it back as aLastIndex to link the
    // next mark. Number 40 lands in slot 0 again.
    return numMarks++;
}

void FireTrail::OnLateFrame() {
    // While the game is paused or frozen the updated flag stays up, so the rebuild is put off and
    // not lost.
    if (Game::state.paused || Game::state.frozen || !updated) return;
    BuildMesh();
}

void FireTrail::BuildMesh() {
    updated = false;
    if (!mesh) return;
    Mesh& built = *mesh;
    built.positions.clear();
    built.normals.clear();
    built.uvs.clear();
    built.colors.clear();
    built.parts.assign(1, {});
    const Color tint = fireMaterial && fireMaterial->HasProperty("_TintColor")
                           ? fireMaterial->GetColor("_TintColor")
                           : Color::white;
    const int count = std::min(numMarks, maxMarks);
    for (int slot = 0; slot < count; ++slot) {
        const FireTrailMarkSection& mark = fireTrails[slot];
        // Skips first marks and those whose predecessor is overwritten or about to be. At numMarks
        // 100 the ring holds 60 to 99. Mark 60 links to 59, whose slot 19 now holds mark 99, so
        // its quad would run from the newest mark to the oldest. Mark 61 is left out as well,
        // which leaves 38 quads in an unbroken strip.
        if (mark.lastIndex == -1 || mark.lastIndex <= numMarks - maxMarks) continue;
        const FireTrailMarkSection& previous = fireTrails[mark.lastIndex % maxMarks];
        // Taken before the four vertices are added, so that the indices below point at this quad.
        const auto first = static_cast<uint32_t>(built.positions.size());
        built.positions.insert(built.positions.end(), {previous.posd, previous.posu, mark.posd, mark.posu});
        built.normals.insert(built.normals.end(),
                             {previous.normal, previous.normal, mark.normal, mark.normal});
        // The whole quad takes the older mark's intensity as its alpha, so a fade goes in steps
        // from quad to quad.
        const Color32 color = Color32::From({tint.r, tint.g, tint.b, previous.intensity});
        built.colors.insert(built.colors.end(), 4, color);
        // Each quad shows the full texture once, from foot to top and from the older mark at u 1
        // to the newer at u 0.
        built.uvs.insert(built.uvs.end(), {{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}});
        built.parts[0].insert(built.parts[0].end(),
                              {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    built.Changed();
}

void FireTrailScript::Initialize() {
    carScript = vehicleScript.As<CarScript>();
    const Handle<SceneObject> holder =
        SceneObject::Create(vehicleScript->data.vehicle + "FireTrail", Effects::parentObject);
    TransformExtensions::ResetToParent(holder, Effects::parentObject);
    fireTrailMaterial = Loader::LoadMaterial("Effects/FireTrailEffect_Material", true);
    if (fireTrailMaterial) fireTrailMaterial->name = vehicleScript->data.name + "FireTrailEffect_Material";
    timePerFrame = sourceTimePerFrame = 0.0625f;
    intensityDelay = sourceIntensityDelay = 1.0f;
    for (size_t strip = 0; strip < trailWheels.size(); ++strip) {
        Handle<SceneObject> wall = Loader::LoadSceneObject("Effects/Car/FireTrailEffect_Prefab");
        // If the prefab does not load, an empty object stands in, and the renderer and strip are
        // added to it below.
        if (!wall) wall = SceneObject::Create("FireTrailEffect_Prefab");
        TransformExtensions::ResetToParent(wall, holder);
        const size_t wheel = static_cast<size_t>(trailWheels[strip]);
        if (carScript && wheel < carScript->wheelList.size() && carScript->wheelList[wheel]) {
            const std::string& wheelName = carScript->wheelList[wheel]->Name();
            // Keeps the wheel's name up to its first underscore, so RearLeft_Wheel gives
            // RearLeftFireTrail_Prefab. A name without one is kept whole.
            wall->SetName(wheelName.substr(0, wheelName.find('_')) + "FireTrail_Prefab");
        }
        if (const Handle<MeshRenderer> renderer = wall->GetOrAdd<MeshRenderer>();
            renderer && fireTrailMaterial) {
            renderer->SetMaterial(fireTrailMaterial);
        }
        const Handle<FireTrail> trail = wall->Add<FireTrail>();
        trail->markHeight = 0.9f;
        trail->fireMaterial = fireTrailMaterial;
        fireTrailObjects[strip] = wall;
        fireTrailScripts[strip] = trail;
        fireTrailLastIndex[strip] = -1;
    }
    weaponSFX = Audio::GetSFX3D("Weapons/FlameThrower", Object(), 100.0f);
    if (weaponSFX) {
        weaponSFX->loop = true;
        // The loop starts silent; Activate turns it up.
        weaponSFX->SetVolume(0.0f);
        weaponSFX->Play();
    }
    weaponBurstSFX = Audio::GetSFX3D("Weapons/FlamethrowerBurst", Object(), 100.0f);
    initialized = true;
}

Vector3 FireTrailScript::GroundPoint(int aStrip) const {
    const size_t wheel = static_cast<size_t>(trailWheels[static_cast<size_t>(aStrip)]);
    if (!carScript || wheel >= carScript->wheelList.size() || !carScript->wheelList[wheel]) {
        // Without a car or that wheel, the marks go to the object's own position.
        return Object().Position();
    }
    const float radius = wheel < carScript->wheelRadiusList.size() ? carScript->wheelRadiusList[wheel] : 0.0f;
    // A wheel's position is its centre, so the radius is taken off to reach the ground.
    return carScript->wheelList[wheel]->Position() - Vector3{0.0f, radius, 0.0f};
}

void FireTrailScript::LayMarks() {
    for (int strip = 0; strip < 2; ++strip) {
        const Handle<FireTrail>& trail = fireTrailScripts[static_cast<size_t>(strip)];
        if (!trail) continue;
        int& last = fireTrailLastIndex[static_cast<size_t>(strip)];
        const int added = trail->AddFireTrail(GroundPoint(strip), Vector3::up, intensity, last);
        // A refused mark leaves the link as it was, so the next accepted one continues the strip.
        if (added != -1) last = added;
    }
}

void FireTrailScript::ResetTrails() {
    if (!carScript) return;
    // One full round of the ring at the present spot overwrites every old mark. The new quads have
    // no width while the wheels stand still within the loop, so the old wall vanishes at once.
    for (int i = 0; i < FireTrail::maxMarks; ++i) LayMarks();
}

void FireTrailScript::Activate() {
    StartActivity();
    // Must come before ResetTrails, which needs the car and the strips made here.
    if (!initialized) Initialize();
    intensityDelay = sourceIntensityDelay;
    ResetTrails();
    if (weaponSFX) {
        weaponSFX->SetVolume(1.0f);
        weaponSFX->Play();
    }
    if (weaponBurstSFX) weaponBurstSFX->Play();
}

void FireTrailScript::Deactivate() {
    StartCoolDown();
    if (carScript) carScript->nitro = false;
    if (weaponSFX) weaponSFX->Stop();
    if (weaponBurstSFX) weaponBurstSFX->Stop();
}

void FireTrailScript::UpdateActive() {
    CountDownDuration();
    if (carScript) carScript->nitro = true;
    intensity = 1.0f;
    UpdateFireTrails();
}

void FireTrailScript::UpdateCoolDown() {
    SpecialWeaponScript::UpdateCoolDown();
    if (!initialized) return;
    // After a quarter of a second of cool-down the intensity is 0.75, and after a full one it
    // stays at 0. Marks already laid keep their own intensity and go only as newer ones replace
    // them.
    intensityDelay = std::max(intensityDelay - deltaTime, 0.0f);
    intensity = intensityDelay / sourceIntensityDelay;
    UpdateFireTrails();
}

void FireTrailScript::UpdateFireTrails() {
    LayMarks();
    if (active) SetWheelsOnFire();
    timePerFrame = std::max(timePerFrame - deltaTime, 0.0f);
    // Scrolls the flames by 0.0625 about every 0.0625 seconds, a full texture height in 16 steps.
    // Time beyond the interval is dropped, so at 30 frames a second it makes 15 steps a second.
    if (timePerFrame == 0.0f) {
        if (fireTrailMaterial) fireTrailMaterial->textureOffset += offset;
        timePerFrame = sourceTimePerFrame;
    }
}

void FireTrailScript::SetWheelsOnFire() {
    const Handle<FireTrail>& left = fireTrailScripts[0];
    const Handle<FireTrail>& right = fireTrailScripts[1];
    if (!left || !right) return;
    for (int slot = 0; slot < FireTrail::maxMarks; ++slot) {
        // The slot holds marks laid in the same call on both sides. For a car, Activate has filled
        // the whole ring, so no slot still stands at the world's origin.
        const Vector3 middle = (left->Mark(slot).pos + right->Mark(slot).pos) * 0.5f;
        // Loops over a copy, so a change to the vehicle list during the loop cannot invalidate it.
        for (const Handle<VehicleScript>& other : std::vector(Vehicles::allVehicles)) {
            if (!other || other.Get() == vehicleScript.Get()) continue;
            const Handle<CarScript> car = other.As<CarScript>();
            if (!car) continue;
            for (const Handle<SceneObject>& wheel : car->wheelList) {
                if (!wheel) continue;
                // Lifted or lowered to the wall's height, so only the horizontal distance counts.
                const Vector3 level = wheel->Position().WithY(middle.y);
                if (Distance(middle, level) <= burnReach) other->LiarLiarWheelOnFire(vehicleScript, *wheel);
            }
        }
    }
}

void FireTrailScript::OnDisable() {
    // Has to come first: Deactivate starts the cool-down that the next two lines cancel.
    if (active) Deactivate();
    specialData.coolDown = 0.0f;
    coolDownActive = false;
    ResetTrails();
}

/*
 * Builds a car from its settings and model, and later changes its handling, nitro, skin and score.
 * InitializeSpecific runs the setup in an order the steps depend on: the settings come before the
 * values worked out from them, and the rigid body before the drive that pushes it. The data and
 * settings members carry results from one step to the next, and the drive goes on reading the same
 * settings. Model materials pass through InstantiateMaterials, which hands out copies held in
 * materialHolder.
 */
#include <algorithm>

#include "challenges/Challenges.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Decal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "foundation/Game.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "interface/garage/VehicleSelectPanelScript.h"
#include "services/RemoteConfigControl.h"
#include "vehicles/CarScript.h"
#include "vehicles/effects/VehicleEffects.h"
#include "vehicles/parts/RollingPartsScript.h"

namespace {

constexpr float armorHealthPerLevel = 25.0f;
constexpr float nitroSeconds = 4.5f;
constexpr float angularDrag = 1.3f;
const Vector3 damageObjectPosition{0.0f, 0.88f, 0.0f};

// The caller picks the setting with a pointer to member. With no remote config instance the factor
// is 1, which leaves the products it enters unchanged.
float RemoteFactor(float RemoteConfigControl::*aValue) {
    const Handle<RemoteConfigControl> remote = RemoteConfigControl::instance;
    return remote ? remote.Get()->*aValue : 1.0f;
}

}  // namespace

void CarScript::InitializeSpecific() {
    NameCameraSets();
    const Handle<MeshRenderer> meshRenderer = vehicle->Get<MeshRenderer>();
    meshRenderer->receiveShadows = false;
    renderer = meshRenderer;
    settings.Initialize();
    MeasureBody(renderer->WorldBounds());
    // Copies left from an earlier setup would otherwise be handed out again under the same key,
    // without being prepared anew.
    materialHolder.clear();
    SetupMaterials();
    SetupSystems();
    SetupEngine();
    SetupArmor();
    SetupHandling();
    SetupBody();
    sourceRotation = vehicle->LocalRotation();
    // SetupBody must have run, because the body is dereferenced here. The drive keeps a pointer to
    // the settings, so later changes to them reach it without another Setup. With noWheels the
    // wheel meshes are destroyed in this call, except for the front pair of the PanzerTruck.
    drive.Setup(Object(), *rigidBody, settings, data.vehicle, settings.noWheels,
                data.vehicle == "PanzerTruck");

    sound.Initialize(*this);
    damageEffects = VehicleDamageEffects{};
    damageReferenceObject = Utils::FindChildSimple(Object(), data.vehicle + "Smoke_Dummy");
    effects = std::make_unique<VehicleEffects>();
    effects->Initialize(*this, *vehicle);
    AddAnimatedParts();

    // Either object may fail to load; its handle then stays null and the loop goes on to the
    // other. The parent is set before the position, because the position is relative to the car.
    for (auto [object, name] : {std::pair{&damageObj, "Damage"}, std::pair{&damageObj1, "Damage1"}}) {
        *object = Loader::LoadSceneObject(name);
        if (!*object) continue;
        (*object)->SetParent(&Object(), SceneObject::Keep::LocalPose);
        (*object)->SetLocalPosition(damageObjectPosition);
        (*object)->SetActive(false);
    }
    effects->UpdateLightEffects(false, false);
}

void CarScript::NameCameraSets() {
    data.cameraSetting = data.vehicle;
    data.cameraBackwardSetting = data.vehicle + "Backward";
}

// Extents are half sizes, so extents of 1.0 across and 0.75 up give a width of 2.0 and a height of
// 1.5. CarAIController::LaneOffset uses the width to keep a car inside its track.
void CarScript::MeasureBody(const Bounds& aBounds) {
    settings.meshBounds = aBounds;
    settings.height = aBounds.extents.y * 2.0f;
    settings.width = aBounds.extents.x * 2.0f;
}

void CarScript::SetupMaterials() {
    const auto prepare = [this](Material& aCopy) {
        aCopy.SetKeyword("_SPECULARHIGHLIGHTS_OFF", true);
        aCopy.SetFloat("_SpecularHighlights", 0.0f);
        // Materials without this slot need only the highlights turned off. With no interface the
        // copy keeps the texture of its source.
        if (!aCopy.HasProperty("_RenderedTexture")) return;
        if (const Handle<InterfaceScript> interface = Interface::currentInterface) {
            aCopy.SetTexture("_RenderedTexture", _isGarage ? interface->lightRender : interface->skyRender);
        }
    };
    // The shop shows a vehicle that the player has not unlocked as a plain black silhouette.
    const std::vector<std::string>& unlocked = User::progress.unlockedVehicles;
    const bool silhouette =
        VehicleSelectPanelScript::isShoping && std::ranges::find(unlocked, data.vehicle) == unlocked.end();
    // This stays null for an unlocked vehicle or outside the shop, so the colour below is touched
    // only when the silhouette is wanted.
    const Asset<Material> black = silhouette ? Loader::LoadMaterial("Black") : nullptr;
    // UpdateMat sets the material loaded under this name to white, so the colour is set here and
    // not taken as given.
    if (black) black->color = Color::black;
    for (const Handle<MeshRenderer>& each :
         Object().GetAllInChildren<MeshRenderer>(SceneObject::Search::IncludeInactive)) {
        if (silhouette) {
            std::ranges::fill(each->materials, black);
        } else {
            each->materials = InstantiateMaterials(each->materials, prepare);
        }
    }
}

// Gives back one material per source slot, copying each source once per tag and name. Slots with
// the same source name share a copy, on one renderer or across several, and aPrepare runs only
// when a copy is first made.
CarScript::Materials CarScript::InstantiateMaterials(const Materials& aSourceMaterials,
                                                     FunctionRef<void(Material&)> aPrepare) {
    Materials own;
    own.reserve(aSourceMaterials.size());
    for (const Asset<Material>& source : aSourceMaterials) {
        if (!source) {
            // An empty slot is kept, so that the materials after it do not move to another slot.
            own.push_back(source);
            continue;
        }
        // The copy is renamed to its key, so sources and not copies belong in here: with the tag
        // "A", "Paint" becomes "APaint", and passing that copy in again would make a second one
        // called "AAPaint".
        const std::string key = data.tag + source->name;
        Asset<Material>& held = materialHolder[key];
        if (!held) {
            held = MakeAsset<Material>(*source);
            aPrepare(*held);
            held->name = key;
        }
        own.push_back(held);
    }
    return own;
}

void CarScript::SetupSystems() {
    if (Game::helpers.noWeapons) {
        weapons.SetEnabled(false);
    } else {
        weapons.Initialize(*this);
    }
    fight.Initialize(*this);
    // A fresh record drops whatever an earlier race left behind. It stays disabled until other
    // code enables it.
    race = VehicleRaceData{};
    race.Initialize(*this, Object());
    race.enabled = false;
}

Asset<PhysicMaterial> CarScript::LoadPhysicsMaterial(bool aForUser) const {
    return Loader::LoadPhysicMaterial(aForUser ? "VehiclePhysics_Material" : "VehicleAIPhysics_Material");
}

// The collision shape comes from a child of the model resource named after the vehicle with
// "Proxy" added, not from the visible mesh. If the model or that child is missing, no mesh is set
// on the collider.
void CarScript::SetupBody() {
    const Handle<SceneObject> model = Resources::LoadObject("3D/Cars/" + data.vehicle);
    const Handle<SceneObject> proxy = model ? model->Find(data.vehicle + "Proxy") : nullptr;
    const Handle<MeshCollider> collider = Object().Add<MeshCollider>();
    collider->SetConvex(true);
    if (proxy) collider->SetMesh(proxy->Get<MeshRenderer>()->mesh);
    collider->SetMaterial(LoadPhysicsMaterial(!data.isAI));
    // Kept so that AddController can change the physics material later.
    data.collider = collider;

    rigidBody = Object().Add<RigidBody>();
    // HoverDrive multiplies its forces by settings.mass. The body must have that same mass, or the
    // gains would no longer give the accelerations they are set for.
    rigidBody->SetMass(settings.mass);
    rigidBody->SetKinematic(false);
    rigidBody->useGravity = true;
    rigidBody->angularDrag = angularDrag;
    rigidBody->maxAngularVelocity = infinity;
    // Slowing down is left to HoverDrive::ApplyGripAndDrag, which works from the settings' own
    // drag; a value here would add to it.
    rigidBody->drag = 0.0f;
    rigidBody->interpolate = true;
}

void CarScript::AddAnimatedParts() {
    const char* part = data.vehicle == "Tank"          ? "TankTracksScript"
                       : data.vehicle == "PanzerTruck" ? "PanzerTruckTracksScript"
                       : data.vehicle == "Drill"       ? "DrillExtraScript"
                                                       : nullptr;
    // The class is looked up by name at run time. A vehicle without such parts and a name that is
    // not registered both end here.
    const ComponentClass* partClass = part ? ComponentRegistry::Find(part) : nullptr;
    if (!partClass) return;
    if (const Handle<RollingPartsScript> parts = partClass->AddTo(Object()).As<RollingPartsScript>()) {
        parts->Initialize(*this);
    }
}

void CarScript::AddController(Vehicles::Controller aController) {
    VehicleScript::AddController(aController);
    // SetupBody chose the material from data.isAI; from here on the controller type decides.
    // Before SetupBody there is no collider to change, and the Horse keeps what it has.
    if (data.vehicle == "Horse" || !data.collider) return;
    data.collider->SetMaterial(LoadPhysicsMaterial(aController == Vehicles::Controller::User));
}

// Only AI cars are scaled, by the product of both factors: a challenge multiplier of 1.2 and a
// remote value of 0.9 give 1.08.
void CarScript::SetupEngine() {
    float factor = 1.0f;
    if (data.isAI)
        factor =
            Challenges::currentChallengeData.aiSpeedMultiplier * RemoteFactor(&RemoteConfigControl::ai_speed);
    settings.ApplyEngine(VehicleUpgrades::Level(upgrades.engine), factor);
}

// Armor is added before the AI factors, so they scale it too. A base of 100 with level 2 gives
// 150, and a combined AI factor of 1.2 makes that 180.
float CarScript::HealthFromArmor() const {
    float health = settings.baseHealth +
                   static_cast<float>(VehicleUpgrades::Level(upgrades.armor)) * armorHealthPerLevel;
    if (data.isAI) {
        health *= Challenges::currentChallengeData.aiHealthMultiplier *
                  RemoteFactor(&RemoteConfigControl::ai_health);
    }
    return health;
}

void CarScript::SetupArmor() {
    // A positive override is taken as it is, without armor or AI factors.
    SetHealth(data.overrideHealth > 0.0f ? data.overrideHealth : HealthFromArmor());
}

// Also refills the car, since current and maximum health are set together. The damage steps lie at
// about one and two thirds: 300 gives 99.99 and 199.98.
void CarScript::SetHealth(float aHealth) {
    data.health = data.maxHealth = aHealth;
    data.healthAsPercentage = 1.0f;
    data.damageSteps = {aHealth * 0.3333f, aHealth * 0.3333f * 2.0f};
}

void CarScript::SetupHandling() {
    SetGains(settings.multiplier);
}

// The upgrade level is read anew on each call, so this can be called again with another multiplier
// or after an upgrade.
void CarScript::SetGains(float aMultiplier) {
    settings.ApplyHandling(VehicleUpgrades::Level(upgrades.handling), aMultiplier);
}

// A second call restarts the time and does not add to it: with 2 seconds left the timer goes back
// to 4.5, not up to 6.5.
void CarScript::Nitro() {
    nitro = true;
    nitroTimer = nitroSeconds;
}

void CarScript::UpdateNitro() {
    nitroTimer -= deltaTime;
    if (nitroTimer <= 0.0f) nitro = false;
}

void CarScript::AddXP(int anAmount) {
    race.XP += anAmount;
    Log::Info("[CarScript] AddXP(). Do some interface stuff!");
}

void CarScript::AddTakeDown(int anAmount) {
    race.takeDowns += anAmount;
    Log::Info("[CarScript] AddTakeDown(). Do some interface stuff!");
}

// For the base name "Tank" and skin 2 the path is "Cars/Diffuse/TankSkin2_Texture".
Asset<Texture> CarScript::LoadSkin(const std::string& aBaseName) const {
    return Loader::LoadTexture("Cars/Diffuse/" + aBaseName + "Skin" + std::to_string(data.skin) + "_Texture");
}

void CarScript::UpdateMat() {
    const std::string base =
        data.general.textureOverride.empty() ? data.vehicle : data.general.textureOverride;
    const Asset<Texture> skin = LoadSkin(base);
    const Asset<Material> black = Loader::LoadMaterial("Black");
    // Set before the copies are made, because they take over the colour of their source.
    if (black) black->color = Color::white;
    for (const Handle<MeshRenderer>& each :
         Object().GetAllInChildren<MeshRenderer>(SceneObject::Search::IncludeInactive)) {
        // The slots may hold renamed copies from SetupMaterials. Putting the source back first
        // keeps the key at tag plus "Black", and all slots then share one copy.
        std::ranges::fill(each->materials, black);
        each->materials = InstantiateMaterials(each->materials, [&](Material& aCopy) {
            aCopy.SetKeyword("_SPECULARHIGHLIGHTS_OFF", true);
            aCopy.SetFloat("_SpecularHighlights", 0.0f);
            aCopy.mainTexture = skin;
        });
    }
}

void CarScript::ClearDecals() {
    for (const Handle<Decal>& decal :
         Object().GetAllInChildren<Decal>(SceneObject::Search::IncludeInactive)) {
        // Decals are switched off and not destroyed, so the components stay on the car.
        decal->SetEnabled(false);
    }
}

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "challenges/tracks/SpawnData.h"
#include "combat/damage/IDamageable.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"
#include "vehicles/VehicleRaceData.h"
#include "vehicles/controllers/VehicleInputController.h"
#include "vehicles/effects/CarSound.h"
#include "vehicles/effects/VehicleDamageEffects.h"
#include "vehicles/records/VehicleData.h"
#include "vehicles/records/VehicleInUseData.h"

class Texture;
class VehicleEffects;

// What every vehicle in play carries, and all that the rest of the game needs to know of one. It fixes the
// order of the set-up and decides when the driver may act; how a vehicle moves is up to the derived class.
class VehicleScript : public Behaviour, public IDamageable {
public:
    enum class RelocateTypes {
        StartPosition,
        OnTop,
        InPlace,
        Waypoint,
        InPlaceWaypoint,
        WaypointOffset,
        Dummy
    };

    VehicleScript();
    ~VehicleScript() override;

    void Initialize(VehicleData aVehicleData, Vehicles::Controller aController, const SpawnData& aSpawnData,
                    bool isGarage);

    // Replaces the present controller.
    virtual void AddController(Vehicles::Controller aController);
    // A frozen vehicle can still drop onto the ground.
    virtual void FreezeVehicle(bool aState);
    virtual bool EnterVehicle(Vehicles::Controller aController, SceneObject& aDriver);
    virtual void ExitVehicle();

    bool Damage(const DamageData& /*aDamageData*/) override { return false; }
    bool Die(const DamageData& /*aDamageData*/) override { return false; }

    // Stops the vehicle and puts it somewhere else; `aDummyString` names the scene object for Dummy.
    virtual void Relocate(RelocateTypes aRelocateType, std::string_view aDummyString = {});

    // Apply the upgrade levels.
    virtual void SetupEngine() {}
    virtual void SetupArmor() {}
    virtual void SetupHandling() {}

    virtual void Nitro() {}
    virtual void ResetNitro() {}
    virtual void Respawn() {}
    virtual void Repair() {}
    virtual void Reload() {}
    virtual void AddXP(int /*anAmount*/) {}
    virtual void AddTakeDown(int /*anAmount*/) {}
    virtual void UpdateSkin(const Asset<Texture>& /*aTexture*/ = {}) {}
    // Sets a wheel on fire; the sender is credited with the damage.
    virtual void LiarLiarWheelOnFire(VehicleScript* /*aSenderVehicleScript*/, SceneObject& /*anObject*/) {}
    virtual void DestroyVehicle();

    // As the player's own hands, or not; false without a controller.
    bool IsDrivenBy(Vehicles::Controller aType) const { return controller && controller->type == aType; }

    bool active = true;
    bool allowInput = false;
    bool _isGarage = false;
    bool isCurrentVehicle = false;
    Handle<VehicleInputController> controller;
    VehicleInUseData inUseData;
    VehicleData data;
    VehicleSettings& settings = data.settings;
    VehicleFight& fight = data.aiSettings;
    VehicleUpgrades& upgrades = data.upgrades;
    VehicleWeapons& weapons = data.weapons;
    std::unique_ptr<VehicleEffects> effects;
    VehicleDamageEffects damageEffects;
    VehicleRaceData race;
    CarSound sound;
    SpawnData spawnData;
    Handle<RigidBody> rigidBody;
    Handle<SceneObject> vehicle;  // the model, a child: it leans, and the cameras follow it
    Handle<SceneObject> boundsObject;
    int recoveries = 0;  // how often it was put back on the road for being stuck, overturned or fallen
    // The last of those: why, and where the vehicle was before it was moved.
    struct Recovery {
        std::string reason;
        Vector3 position;
        Vector3 forward;
        int lap = 0;
    } lastRecovery;

protected:
    int Order() const override { return HookOrder::vehicles; }

    // Before the controller is attached and before the vehicle is placed.
    virtual void InitializeSpecific() {}
    // Every physics step.
    virtual void FixedUpdateSpecific() {}
    // Every frame in which the game runs and the vehicle is active and alive.
    virtual void UpdateSpecific() {}
    virtual void EnterVehicleSpecific() {}
    virtual void ExitVehicleSpecific() {}

private:
    // Whether the controller may act: the one switch of its frame hook.
    bool MayDrive() const;
    void OnPhysicsStep() final;
    void OnFrame() final;
};

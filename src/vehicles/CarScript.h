#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/PhysicMaterial.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/car/HoverDrive.h"

class CarOnFireScript;
struct Material;
class Renderer;
class VehicleRespawnScript;

// Every car, truck, bus and tank. It has no wheel colliders: a ray and a spring at each wheel hold the body
// up, and drive, steering and grip act on the body in proportion to the wheels that are on the ground (see
// HoverDrive). The sources are in car/, one for each group of operations below.
class CarScript : public VehicleScript {
public:
    using Materials = std::vector<Asset<Material>>;

    void AddController(Vehicles::Controller aController) override;
    void SetupEngine() override;
    void SetupArmor() override;
    void SetupHandling() override;
    void Nitro() override;
    void ResetNitro() override { nitro = false; }
    void AddXP(int anAmount) override;
    void AddTakeDown(int anAmount) override;
    void DestroyVehicle() override;

    // Repaints a vehicle that was shown as a black silhouette in the shop.
    void UpdateMat();
    void ClearDecals();

    // Points lost in a collision: the impact speed along the contact's normal, scaled.
    static float CollisionDamage(const Contact& aContact);
    // 0 intact, 1 smoking below the second step, 2 burning below the first.
    static int DamageStateFor(float aHealth, const std::array<float, 2>& aDamageSteps);

    // A wreck takes no further damage.
    bool Damage(const DamageData& aDamageData) override;
    bool Die(const DamageData& aDamageData) override;
    void Respawn() override;
    void Repair() override;
    void Reload() override { weapons.Reload(); }
    void LiarLiarWheelOnFire(VehicleScript* aSenderVehicleScript, SceneObject& anObject) override;

    // The slow-motion view of a wreck, and the way back from it; the duration is in real seconds.
    void ShowDestruction(SceneObject* aDestroyedCar);
    Routine HoldResetDestruction(float aDuration);
    void ResetDestruction();

    void Relocate(RelocateTypes aRelocateType, std::string_view aDummyString = {}) override;
    // The player's reset button.
    void Relocate();

    HoverDrive drive;
    // Front left, front right, then the back wheels in pairs.
    std::vector<Handle<SceneObject>>& wheelList = drive.wheelList;
    std::vector<float>& wheelRadiusList = drive.wheelRadiusList;
    std::vector<Vector3>& wheelLocalList = drive.wheelLocalList;  // where each hub rests, and its ray starts
    std::vector<int>& wheelOnGroundArray = drive.wheelOnGroundArray;
    std::vector<Handle<Collider>>& wheelColliderList = drive.wheelColliderList;  // what each ray met last
    bool& hovering = drive.hovering;  // on its springs, that is, not in the air
    bool& nitro = drive.nitro;
    float verticalOffset = 0.0f;  // the model's height above the ground
    Handle<CarOnFireScript> carOnFireScript;

protected:
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };

    void InitializeSpecific() override;
    void FixedUpdateSpecific() override;
    void UpdateSpecific() override;
    void OnContactBegin(const Contact& aContact) override;
    void OnContactStay(const Contact& aContact) override;
    void OnContactEnd(const Contact& aContact) override;

    // Steps that the horse shares.
    void NameCameraSets();
    void MeasureBody(const Bounds& aBounds);
    void SetupSystems();
    Asset<PhysicMaterial> LoadPhysicsMaterial(bool aForUser) const;
    void SetHealth(float aHealth);
    // From the armour level, and for an opponent scaled by the challenge and the remote settings.
    float HealthFromArmor() const;
    void SetGains(float aMultiplier);
    Asset<Texture> LoadSkin(const std::string& aBaseName) const;
    // Swaps each material for this vehicle's own copy, which `aPrepare` sees once, when it is made.
    Materials InstantiateMaterials(const Materials& aSourceMaterials, FunctionRef<void(Material&)> aPrepare);
    void ShowSpeed(float aSpeed);
    void SwitchTeamMate(bool aDirectKeys);
    void TurnCamera();
    void UpdateSystems();
    void UpdateNitro();
    void RecoverFromFall();
    void RecoverWhenStuck();
    // The AI's stuck watch itself, whatever the challenge and the race record say.
    void WatchForStuck();
    // Puts the vehicle back on the road and counts it as a recovery.
    void Recover(RelocateTypes aRelocateType, std::string_view aReason);
    void UpdateMarkers();
    void TakeCollision(const Contact& aContact);
    bool LoseHealth(float aHealthLeft, const DamageData& aDamageData);
    void UpdateDamage();
    void Revive();

    // Steps in which the horse differs.
    virtual Handle<SceneObject> Explode();
    virtual bool StaysDead() const;
    virtual void Stop();
    virtual Placement PlacementBesideLine(Vector3 aGroundNormal, bool anOverGround) const;

    Handle<Renderer> renderer;
    Quaternion sourceRotation;
    float deltaTime = 0.0f;  // of the last frame update
    Handle<SceneObject> damageReferenceObject;

private:
    void SetupMaterials();
    void SetupBody();
    void AddAnimatedParts();

    float ForwardSpeed() const;
    void AnimateWheels();
    void LeanBody();
    void ReadUserCommands();
    void ReadDeveloperKeys();
    void RecoverFromRollOver();
    void RespawnInGarage();

    float vehicleWheelTurn = 0.0f;
    float vehicleWheelSpin = 0.0f;
    float nitroTimer = 0.0f;
    std::map<std::string, Asset<Material>> materialHolder;
    Handle<SceneObject> damageObj;
    Handle<SceneObject> damageObj1;
    bool resetDestruction = false;
    Handle<VehicleRespawnScript> vehicleRespawnScript;
};

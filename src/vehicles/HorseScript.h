#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "vehicles/CarScript.h"

class AnimationPlayer;
class CapsuleCollider;
class CharacterController;
class CharacterMotor;
class SkinnedMeshRenderer;

// The one vehicle that walks. It is a car in everything but its motion: a character motor walks its capsule,
// the body turns on the spot, a gait clip follows the speed, and the model leans into turns and settles onto
// the slope. It carries weapons, takes damage, dies and comes back as a car does, with the differences below.
// Its health may read below 0 in the frame of its death.
class HorseScript final : public CarScript {
public:
    enum class States { Idle, Walk, Trot, Gallop, Airborne };

    // The gait for a share of the top speed, and the clip's playback speed.
    struct Gait {
        States state;
        float clipSpeed;
    };
    static Gait GaitFor(float aSpeedPerc, bool aGrounded, bool aTurningOnTheSpot);
    static std::string_view ClipName(States aState);

    void FreezeVehicle(bool aState) override;
    void SetupArmor() override;
    void SetupHandling() override;
    bool Damage(const DamageData& aDamageData) override;
    void Respawn() override;

    Handle<CharacterMotor> motor;
    Handle<CharacterController> characterController;
    Handle<AnimationPlayer> animation;
    States state = States::Idle;
    States previousState = States::Idle;

protected:
    void InitializeSpecific() override;
    void FixedUpdateSpecific() override {}
    void UpdateSpecific() override;
    void EnterVehicleSpecific() override {}
    void ExitVehicleSpecific() override {}
    // A car's collision damage, without the car's log line.
    void OnContactBegin(const Contact& aContact) override { TakeCollision(aContact); }

    Handle<SceneObject> Explode() override;
    bool StaysDead() const override;
    void Stop() override;
    Placement PlacementBesideLine(Vector3 aGroundNormal, bool anOverGround) const override;

private:
    void SetupBody();
    void SetupModel();
    void SetupSkin();
    void SetupMotor();
    void SetupEffects();
    void KeepCapsulesApart();
    void OnDisable() override { capsulesApart = false; }

    void CarryWeapons();
    void ReadUser();
    void ReadCheats();
    void Animate();
    void Steer();
    void AlignWithGround();

    Handle<SceneObject> horse;     // the animated model
    Handle<SceneObject> horseBip;  // its skeleton
    Handle<SkinnedMeshRenderer> meshRenderer;
    Handle<CapsuleCollider> bodyCollider;
    int reParentWeapons = 1;  // frames before the weapons go onto the spine
    bool capsulesApart = false;
};

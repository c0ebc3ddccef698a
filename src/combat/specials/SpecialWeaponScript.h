#pragma once

#include <optional>

#include "combat/specials/SpecialWeaponData.h"
#include "combat/weapons/WeaponScript.h"
#include "engine/input/Controls.h"

class InputPlayer;

// The base of the special weapons, which need no ammunition: one press makes them active for a time, and then
// they cool down. While one is active the player works the weapon from its own camera, and the AI drives the
// car. An AI vehicle's special runs its own steering and changes no controller, camera or display.
class SpecialWeaponScript : public WeaponScript {
public:
    void Fire(bool anAction) final;
    void Reset() final;
    void ReloadOverride() final;

    virtual void Activate();
    virtual void Deactivate();
    void DeactivateIfActive();

    SpecialWeaponData specialData;
    bool active = false;
    bool coolDownActive = false;
    float stateAsPercentage = 1.0f;    // drains while active and refills while cooling down
    Handle<SceneObject> cameraObject;  // what the camera follows and the cross-hair is projected from

protected:
    void InitializeSpecific() override;
    // One frame of each state.
    virtual void UpdateActive();
    virtual void UpdateCoolDown();
    virtual void ControlSpecialWeaponUser();
    virtual void ControlSpecialWeaponAI() {}
    virtual void FireProjectile(bool /*anAction*/) {}

    // The parts of the above, for kinds that arrange them differently.
    void StartActivity();
    void StartCoolDown();
    void CountDownDuration();
    void Control();
    void HandOverCar();
    void ShowWeaponHud();
    // The shot that the firing kinds share: one per fire period from the fire points in turn. Gives the
    // fire point used, or none when no shot was due.
    SceneObject* FireInTurn(bool anAction, float aRayLength, bool aSoundPerPoint);
    // On the player's vehicle only.
    void Shake(SceneObject& aFirePoint, Vector3 aDirection, float aPower);
    // The player's current vehicle, at which the AI aims; none when there is none.
    SceneObject* AITarget() const;

    bool IsAI() const;
    InputPlayer& Player() const;

    std::optional<ControllerType> lastActiveController;
    int currentBarrel = -1;

private:
    void UpdateSpecific() final;
};

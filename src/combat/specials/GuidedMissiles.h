#pragma once

#include "combat/projectiles/ProjectileScript.h"

class AudioSource;
class DFAAIController;
class DFAUserController;
class RedeemerAIController;
class RedeemerUserController;
class SpecialWeaponScript;
class VehicleScript;

// What the two steered missiles share: the weapon that launched them, the camera's holder that rides on
// them, and the rule that a missile that has ended takes its holder and effects along and is seen again.
class GuidedMissileScript : public ProjectileScript {
public:
    void DestroyProjectile(bool aDisperseEffect) override;
    // Switches the missile's model; the player looks out of it while riding.
    void SetMissileVisibility(bool aState);

    Handle<VehicleScript> vehicleScript;
    Handle<SpecialWeaponScript> specialWeaponScript;
    Handle<SceneObject> holder;  // what the camera follows
    // Objects hung on the missile that must go with it, such as a launch effect.
    std::vector<Handle<SceneObject>> riders;

protected:
    void InitializeSpecific() override;
    // The distance to what lies ahead, for the display; 0 when nothing does.
    float LookAhead(Vector3 aDirection);
    void DeactivateWeapon();
    void MakeHolder(const std::string& aName);
    void Jitter(float anAmount);
    Handle<AudioSource> Loop(const char* aClip);

    Vector3 sourcePosition;
    Handle<AudioSource> loop1;
    Handle<AudioSource> loop2;
    bool isAI = false;
};

// Drops from high above the track ahead. The player slides it sideways and up and down and boosts it; the AI
// only boosts. It never turns.
class DFAMissileScript final : public GuidedMissileScript {
public:
    void InitializeUser(VehicleScript& aVehicleScript, SpecialWeaponScript& aSpecialWeaponScript);
    void InitializeAI(VehicleScript& aVehicleScript, SpecialWeaponScript& aSpecialWeaponScript);

protected:
    void Step() override;
    void Explode() override;

private:
    void UpdateUser();
    void UpdateAI();

    Handle<DFAUserController> userController;
    Handle<DFAAIController> aiController;
    float horSpeed = 0.0f;
    float verSpeed = 0.0f;
    float speedLimit = 0.0f;
    float speedMultiplier = 1.0f;
    Handle<AudioSource> boost;
    bool boosting = false;
};

// The redeemer's missile: the player turns it, the AI homes it ever harder on the player's vehicle.
class RedeemerMissileScript final : public GuidedMissileScript {
public:
    void InitializeUser(VehicleScript& aVehicleScript, SpecialWeaponScript& aSpecialWeaponScript);
    void InitializeAI(VehicleScript& aVehicleScript, SpecialWeaponScript& aSpecialWeaponScript);

protected:
    void Step() override;
    void Explode() override;

private:
    void UpdateUser();
    void UpdateAI();

    Handle<RedeemerUserController> userController;
    Handle<RedeemerAIController> aiController;
    float horRotation = 0.0f, horLimit = 0.0f;
    float verRotation = 0.0f, verLimit = 0.0f;
    float interpolationSpeed = 0.0f;
};

/*
 * Registers the combat component classes with ComponentRegistry, in groups for weapons,
 * projectiles, turrets, controllers and effects. It keeps no state of its own, and no call here
 * uses the result of another. The headers above bring in the classes that the lists name, so a new
 * component needs both its header and a place in a list.
 */
#include "combat/CombatComponents.h"

#include "combat/effects/BlinkerScript.h"
#include "combat/effects/DebrisScript.h"
#include "combat/effects/DelayParticles.h"
#include "combat/effects/DestroyOnParticlesDone.h"
#include "combat/effects/DestroyOnTrailRendererDone.h"
#include "combat/effects/EffectComponents.h"
#include "combat/effects/LightFlashScript.h"
#include "combat/effects/NukeScript.h"
#include "combat/effects/Rotate.h"
#include "combat/effects/Rotator.h"
#include "combat/effects/TextureScrollingScript.h"
#include "combat/projectiles/FlyingProjectiles.h"
#include "combat/projectiles/PhysicalProjectiles.h"
#include "combat/projectiles/TracerProjectiles.h"
#include "combat/specials/FireTrailScript.h"
#include "combat/specials/GuidedMissiles.h"
#include "combat/specials/MissileControllers.h"
#include "combat/specials/MissileSpecials.h"
#include "combat/specials/SelfRunningSpecials.h"
#include "combat/specials/TurretSpecials.h"
#include "combat/turrets/TurretScript.h"
#include "combat/weapons/ChargeWeapons.h"
#include "combat/weapons/Guns.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterCombatComponents() {
    // Weapons, by their keys.
    ComponentRegistry::Add<MachineGunScript, HeavyMachineGunScript, FlameThrowerScript, ShotGunScript,
                           MiniGunScript, LaserScript, RailGunScript, EnergyGunScript>();
    // Several names here differ by one letter from those of projectiles further down.
    // CargoRocketsScript, FuelAirRPGsScript and HomingMissilesScript are the weapons;
    // CargoRocketScript, FuelAirRPGScript and HomingMissileScript are what is listed as
    // projectiles.
    ComponentRegistry::Add<RocketLauncherScript, GrenadeLauncherScript, MineLayerScript,
                           MissileLauncherScript, CaltropDeployerScript, CargoRocketsScript,
                           StrikerLauncherScript, MiniGunDeployerScript, FuelAirRPGsScript,
                           RocketsDeployerScript, HomingMissilesScript, LaserDeployerScript>();
    // The same goes for RoofTurretRocketsScript and RoofTurretStickyMinesScript, whose singular
    // forms are projectiles. FireTrailScript is the weapon, while FireTrail stands with the
    // effects.
    ComponentRegistry::Add<RoofTurretMachineGunScript, RoofTurretStickyMinesScript, DFAScript,
                           RoofTurretFlakScript, RoofTurretRocketsScript, RedeemerScript, AutoGunsScript,
                           BarrelLauncherScript, FireTrailScript, FlamerScript, RearStrikerScript,
                           MobileRedeemerScript, MainGunScript>();

    // Projectiles and turrets, by their kinds.
    ComponentRegistry::Add<BarrelScript, BulletStreakScript, CaltropScript, FuelAirRPGScript, GrenadeScript,
                           CargoRocketScript, DFAMissileScript, EnergyBallScript, HomingMissileScript>();
    ComponentRegistry::Add<RocketScript, RoofTurretRocketScript, ShellScript, MissileScript, StrikerScript,
                           MineScript, MortarScript, RoofTurretStickyMineScript, RoofTurretFlakShellScript,
                           RedeemerMissileScript>();
    // These are the deployed turrets. The RoofTurret classes are not among them, but with the
    // weapons and projectiles above.
    ComponentRegistry::Add<MiniGunTurretScript, RocketsTurretScript, LaserTurretScript>();
    // DFA and Redeemer each have two controllers, one for a user and one for the AI, and both must
    // be listed.
    ComponentRegistry::Add<DFAUserController, DFAAIController, RedeemerUserController,
                           RedeemerAIController>();

    // What effect resources carry.
    ComponentRegistry::Add<DebrisScript, DestroyOnParticlesDone, DestroyOnTrailRendererDone,
                           DelayParticlesEmission, DelayParticlesPlay, DestroyOnEmptyChildren, BlinkerScript,
                           LightFlashScript, FuelAirExplosionScript, ArtilleryExplosion, BlastScript,
                           MuzzleFlash, ColorFilter, NukeScript, Rotate, Rotator, TextureScrollingScript,
                           FireTrail>();
}

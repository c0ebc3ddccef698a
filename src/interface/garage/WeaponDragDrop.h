#pragma once

#include <string>
#include <vector>

#include "combat/weapons/Weapons.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerEvent.h"

class MyWeaponButton;
class UiImage;
class VehicleScript;
class WeaponDragIconScript;
class WeaponDropLocationIconScript;
struct VehicleWeaponsLocationData;

// Mounting by hand on the weapon page. A press on a stock button takes one weapon out of stock into the hand
// and puts a marker over every mount point of the vehicle; releasing over a marker where the weapon fits
// mounts it there (a weapon already there goes back to stock), releasing anywhere else puts it back into
// stock. A weapon in the hand counts neither as mounted nor as in stock. Nothing is ever lost: a drop that
// cannot be mounted returns the weapon to stock.

// Adds to the stock record of the weapon's class; a negative amount takes away.
void AddWeaponStock(Weapons::Types aType, const std::string& aWeapon, int anAmount);
// The flash of a weapon being fitted, on the mount point and facing out of it.
void PlayWeaponBuildEffect(const SceneObject& aDummy);

// A weapon into the hand: the drag icon under the pointer and a placement marker over each mount point.
Handle<WeaponDragIconScript> StartWeaponDrag(VehicleScript& aVehicleScript, const std::string& aWeapon,
                                             Weapons::Types aType);
// A marker over one mount point for the weapon of that class: for placing it (`anIsOn`) or for picking up
// the weapon mounted there.
Handle<WeaponDropLocationIconScript> CreateDropLocationIcon(VehicleScript& aVehicleScript,
                                                            VehicleWeaponsLocationData& aLocationData,
                                                            bool anIsOn, const std::string& aWeapon = {},
                                                            Weapons::Types aType = Weapons::Types::Primary);

class WeaponButtonScript final : public Component, public PointerHandler {
public:
    bool Takes(PointerEvent::Type aType) const override;
    void OnPointer(const PointerEvent& anEvent) override;
    void OnClick();
    void RemoveFromStock();

    std::string currentWeapon;
    Weapons::Types currentType = Weapons::Types::Primary;
    float rollOverScale = 3.3f;
    FIELDS(WeaponButtonScript, currentWeapon, currentType, rollOverScale)
    Handle<MyWeaponButton> controller;  // the picker of the same class, found on the page

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetScale(float aScale);
};

class WeaponDragIconScript final : public Behaviour {
public:
    static inline Handle<WeaponDragIconScript> instance;

    void Initialize(VehicleScript& aVehicleScript, const std::string& aWeapon, Weapons::Types aType);
    void DestroyIcon();
    void AddToStock();

    Handle<VehicleScript> vehicleScript;
    std::string weapon;
    Weapons::Types type = Weapons::Types::Primary;
    std::vector<std::string> fits;  // the locations of the weapon's data entry
    std::vector<Handle<WeaponDropLocationIconScript>> dropLocations;

protected:
    void OnFrame() override;
};

class WeaponDropLocationIconScript final : public Behaviour, public PointerHandler {
public:
    void Initialize(VehicleScript& aVehicleScript, const std::vector<std::string>& someFits,
                    Weapons::Types aType, VehicleWeaponsLocationData& aLocationData, bool anIsOn = true);
    bool Takes(PointerEvent::Type aType) const override;
    void OnPointer(const PointerEvent& anEvent) override;
    void UpdateSpriteNames();
    // Whether the car stands between the mount point and the camera.
    bool CheckForHidden() const;
    // Mounts the weapon here when the release chose this marker; false when nothing could be mounted.
    bool Build(const std::string& aWeapon, Weapons::Types aType);

    Handle<VehicleScript> vehicleScript;
    VehicleWeaponsLocationData* locationData = nullptr;
    Handle<UiImage> image;
    std::string referenceName, normalSprite, rolloverSprite = "ResourceMarkerDefault";
    std::string weapon;  // the one that a pick-up marker takes off
    Weapons::Types type = Weapons::Types::Primary;
    bool hidden = false;
    bool isOver = false;
    bool locked = false;
    bool isOn = true;
    bool willBuild = false;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void PickUp();
    bool initialized = false;
};

#pragma once

#include <string>
#include <vector>

#include "combat/weapons/Weapons.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Button;
class SceneObject;
class UiImage;
class UiText;
class VehicleScript;
struct VehicleWeaponsLocationData;

// One picker of the weapon page: the profile's chosen weapon of one class, arrows over every weapon of the
// class, and the unlock with money. Choosing an unlocked weapon mounts it at once on every mount point of the
// class; the weapon it replaces is discarded rather than returned to stock. On a boss vehicle the special
// picker only shows the boss's own weapon: it cannot be stepped, bought or replaced.
class MyWeaponButton final : public Component {
public:
    void InitWeapon();
    void OnNextClick();
    void OnBackClick();
    void OnEquip();
    void Equip(VehicleWeaponsLocationData& aLocationData, VehicleScript& aVehicleScript);
    void OnUnEquip();
    void UnEquip(VehicleWeaponsLocationData& aLocationData, VehicleScript& aVehicleScript);
    void OnBuyClick();
    void OnClickUnlock();

    // The unlock price of the weapon at this place of its class.
    int UnlockPrice() const { return startCost + currentWeaponIndex * rangeCost; }
    bool IsBossCase() const;

    Weapons::Types weaponType = Weapons::Types::Primary;
    int startCost = 0;
    int rangeCost = 0;
    FIELDS(MyWeaponButton, weaponType, startCost, rangeCost)

    // Found below the picker by name: "WeaponIcon", "BossIcon", "BuyBtn", "NewBadge", "Lock", "NextBtn",
    // "PreviousBtn", "NameText", "TypeText", "CostText", "AmountText", "RequireText".
    Handle<UiImage> icon, bossIcon;
    Handle<SceneObject> btBuy, btNew, lockView;
    Handle<Button> nextBtn, backBtn;
    Handle<UiText> textWeaponName, textWeaponType, textCost, textAmount, textLockRequire;

    std::vector<std::string> listWeapons;
    int currentWeaponIndex = 0;
    std::string weaponName;
    bool isLock = false;
    bool isEquip = false;

protected:
    void OnEnable() override;

private:
    std::string& Selected() const;
    bool Matches(const std::string& aLocation) const;
};

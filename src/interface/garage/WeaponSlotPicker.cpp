/*
 * Steps one weapon class through its list and keeps the profile, the picker's display and the
 * vehicle in line. The profile's chosen name is the source: the arrows write it, InitWeapon
 * derives weaponName, the lock state and the display from it, and mounting then works from
 * weaponName. InitWeapon therefore has to run after a change of choice and before OnEquip.
 * Unlocking and buying stock are separate purchases with separate prices, and both end by
 * refreshing the display.
 */
#include "interface/garage/WeaponSlotPicker.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "interface/garage/WeaponDragDrop.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

bool Contains(const std::vector<std::string>& aList, const std::string& aName) {
    return std::find(aList.begin(), aList.end(), aName) != aList.end();
}

// Null both when the whole section is missing and when only the key is, so callers need a single
// test.
const DicEntry* WeaponEntry(const std::string& aKey) {
    const DicEntry* section = Data::shared.Find("Weapons");
    return section ? section->d().Find(aKey) : nullptr;
}

template <class T>
Handle<T> Part(const SceneObject& aPicker, const char* aName) {
    const Handle<SceneObject> object = aPicker.FindDescendant(aName);
    return object ? object->Get<T>() : nullptr;
}

void Show(const Handle<SceneObject>& anObject, bool aState) {
    if (anObject) anObject->SetActive(aState);
}

}  // namespace

// Returns a reference into the profile, so assigning to the result changes the player's choice;
// the method is const only because the picker itself is not changed.
std::string& MyWeaponButton::Selected() const {
    auto& selected = User::progress.selectedWeapons;
    switch (weaponType) {
        case Weapons::Types::Special: return selected.special;
        case Weapons::Types::Secondary: return selected.secondary;
        default: return selected.primary;
    }
}

bool MyWeaponButton::IsBossCase() const {
    return weaponType == Weapons::Types::Special && Vehicles::currentVehicle &&
           Vehicles::currentVehicle->data.isBoss;
}

void MyWeaponButton::OnEnable() {
    const SceneObject& picker = Object();
    icon = Part<UiImage>(picker, "WeaponIcon");
    bossIcon = Part<UiImage>(picker, "BossIcon");
    btBuy = picker.FindDescendant("BuyBtn");
    btNew = picker.FindDescendant("NewBadge");
    lockView = picker.FindDescendant("Lock");
    nextBtn = Part<Button>(picker, "NextBtn");
    backBtn = Part<Button>(picker, "PreviousBtn");
    textWeaponName = Part<UiText>(picker, "NameText");
    textWeaponType = Part<UiText>(picker, "TypeText");
    textCost = Part<UiText>(picker, "CostText");
    textAmount = Part<UiText>(picker, "AmountText");
    textLockRequire = Part<UiText>(picker, "RequireText");

    const char* typeName = "PRIMARY";
    if (weaponType == Weapons::Types::Special) {
        listWeapons = UserSpecialWeapons::GetAllWeapons();
        typeName = "SPECIAL";
    } else if (weaponType == Weapons::Types::Secondary) {
        listWeapons = UserSecondaryWeapons::GetAllWeapons();
        typeName = "SECONDARY";
    } else {
        listWeapons = UserPrimaryWeapons::GetAllWeapons();
    }
    if (textWeaponType) textWeaponType->text = typeName;
    const auto found = std::find(listWeapons.begin(), listWeapons.end(), Selected());
    // A choice that is not in the list starts the arrows at the first weapon; the profile keeps
    // its name until an arrow is pressed.
    currentWeaponIndex = found == listWeapons.end() ? 0 : static_cast<int>(found - listWeapons.begin());
    InitWeapon();
}

void MyWeaponButton::InitWeapon() {
    weaponName = Selected();
    const bool boss = IsBossCase();
    // A boss's special slot counts as locked even if the profile has the weapon unlocked. That
    // alone stops the icon from taking presses below.
    isLock = !Contains(User::progress.unlockedWeapons, weaponName) || boss;

    std::string shown = weaponName;
    // The boss case shows the name of the vehicle's own first special weapon, while weaponName
    // stays the profile's choice.
    if (boss && !Vehicles::currentVehicle->data.weapons.special.empty()) {
        shown = Vehicles::currentVehicle->data.weapons.special.front();
    }
    if (textWeaponName) {
        const DicEntry* entry = WeaponEntry(shown);
        const DicEntry* name = entry ? entry->d().Find("name") : nullptr;
        textWeaponName->text = ToUpper(name ? name->s() : shown);
    }
    if (icon) {
        icon->raycastTarget = !isLock;
        icon->sprite =
            Interface::weaponSprites ? Interface::weaponSprites->Find("Icon" + weaponName) : nullptr;
        icon->color = isLock ? Color{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1} : Color::white;
        // Without its picture the icon stays a clear hit area rather than a filled box.
        if (!icon->sprite) icon->color.a = 0;
    }
    auto& fresh = User::progress.newWeapons;
    const bool isNew = Contains(fresh, weaponName);
    Show(btNew, isNew);
    // The badge shows for one refresh only: the name leaves the list here, so the next InitWeapon
    // for this weapon hides it.
    if (isNew) fresh.erase(std::remove(fresh.begin(), fresh.end(), weaponName), fresh.end());

    // The boss's own weapon is not for sale: the buy button would charge for a weapon it can never mount.
    Show(btBuy, isLock && !boss);
    if (textWeaponName) textWeaponName->Object().SetActive(!isLock || boss);
    const bool special = weaponType == Weapons::Types::Special;
    if (isLock) {
        // The price grows with the place in the list: with startCost 500 and rangeCost 250, the
        // third weapon (index 2) costs 500 + 2 * 250 = 1000.
        if (textCost) textCost->text = InterfaceHelper::FormatMoney1(UnlockPrice());
        Show(lockView, !boss);
        if (special && icon) icon->Object().SetActive(!boss);
        if (special && bossIcon) bossIcon->Object().SetActive(boss);
        if (textLockRequire) textLockRequire->text.clear();
    } else {
        Show(lockView, false);
        if (special && icon) icon->Object().SetActive(true);
        if (special && bossIcon) bossIcon->Object().SetActive(false);
    }
    if (textAmount) textAmount->Object().SetActive(false);
    if (!special && bossIcon) bossIcon->Object().SetActive(false);
    // A stock button on the picker drags the weapon the picker shows.
    if (const Handle<WeaponButtonScript> stock = Object().GetInChildren<WeaponButtonScript>()) {
        stock->currentWeapon = weaponName;
        stock->currentType = weaponType;
        stock->controller = this;
    }

    // Signed on purpose: an empty list gives -1, so index 0 is not below it and both arrows are
    // disabled. With three weapons last is 2, and the next arrow stops working at index 2.
    const int last = static_cast<int>(listWeapons.size()) - 1;
    for (const Handle<Button>& arrow : {nextBtn, backBtn}) {
        if (arrow) arrow->Object().SetActive(!boss);
    }
    if (nextBtn) nextBtn->interactable = currentWeaponIndex < last;
    if (backBtn) backBtn->interactable = currentWeaponIndex > 0;
}

// The choice is stored even when the weapon is locked, but then nothing is mounted and the vehicle
// keeps what it has. The index is clamped, not wrapped, so a call at the last weapon selects that
// one again.
void MyWeaponButton::OnNextClick() {
    if (listWeapons.empty() || IsBossCase()) return;
    currentWeaponIndex = std::min(currentWeaponIndex + 1, static_cast<int>(listWeapons.size()) - 1);
    Selected() = listWeapons[static_cast<std::size_t>(currentWeaponIndex)];
    InitWeapon();
    if (!isLock) OnEquip();
}

void MyWeaponButton::OnBackClick() {
    if (listWeapons.empty() || IsBossCase()) return;
    currentWeaponIndex = std::max(currentWeaponIndex - 1, 0);
    Selected() = listWeapons[static_cast<std::size_t>(currentWeaponIndex)];
    InitWeapon();
    if (!isLock) OnEquip();
}

// Decides which mount points this picker may touch. For a secondary weapon that depends on
// weaponName: "MineLayer" matches only "rear" and leaves the front point alone, while a name
// outside the list matches only "front".
bool MyWeaponButton::Matches(const std::string& aLocation) const {
    switch (weaponType) {
        case Weapons::Types::Special: return aLocation == "special";
        case Weapons::Types::Secondary: {
            static const std::vector<std::string> deployers{"MineLayer", "CaltropDeployer", "MiniGunDeployer",
                                                            "RocketsDeployer", "LaserDeployer"};
            return aLocation == (Contains(deployers, weaponName) ? "rear" : "front");
        }
        default: return aLocation == "left" || aLocation == "right";
    }
}

// Goes over all matching points, so on a vehicle with "left", "right" and "front" a primary weapon
// is mounted twice, once on each side.
void MyWeaponButton::OnEquip() {
    const Handle<VehicleScript> vehicle = Vehicles::currentVehicle;
    if (vehicle) {
        for (VehicleWeaponsLocationData& point : vehicle->data.weapons.weaponLocations) {
            if (Matches(point.location)) Equip(point, *vehicle);
        }
    }
    isEquip = true;
}

void MyWeaponButton::Equip(VehicleWeaponsLocationData& aLocationData, VehicleScript& aVehicleScript) {
    // The old weapon goes before the new one is built, so that the two never share the mount
    // point. Saving comes last, after the weapon lists have been stored again.
    if (aLocationData.weaponScript) Weapons::Destroy(aVehicleScript, *aLocationData.weaponScript);
    Weapons::Build(aVehicleScript, weaponName, aLocationData.dummy.Get());
    aVehicleScript.data.weapons.StoreWeaponsToLists();
    User::SaveVehicle(aVehicleScript);
    if (const Handle<SceneObject> dummy = aLocationData.dummy) PlayWeaponBuildEffect(*dummy);
    Audio::PlaySFX("Interface/Equip");
}

void MyWeaponButton::OnUnEquip() {
    // isEquip starts false and is set only by OnEquip, so weapons that were on the vehicle before
    // this picker mounted any are not taken off here.
    if (!isEquip) return;
    if (const Handle<VehicleScript> vehicle = Vehicles::currentVehicle) {
        for (VehicleWeaponsLocationData& point : vehicle->data.weapons.weaponLocations) {
            if (Matches(point.location)) UnEquip(point, *vehicle);
        }
    }
    isEquip = false;
}

void MyWeaponButton::UnEquip(VehicleWeaponsLocationData& aLocationData, VehicleScript& aVehicleScript) {
    if (aLocationData.weaponScript) Weapons::Destroy(aVehicleScript, *aLocationData.weaponScript);
    aVehicleScript.data.weapons.StoreWeaponsToLists();
    User::SaveVehicle(aVehicleScript);
}

// One button with three outcomes: a locked weapon is paid for, unlocked and mounted; an unlocked
// one is taken off if this picker mounted it, and mounted otherwise. All three end with the same
// sound, while a refusal returns early with its own.
void MyWeaponButton::OnClickUnlock() {
    // The boss's special weapon is its own: nothing to buy, and nothing may replace it.
    if (IsBossCase()) {
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    if (isLock) {
        const int price = UnlockPrice();
        if (!User::CanAfford(price)) {
            Audio::PlaySFX("Interface/CannotSelect");
            return;
        }
        User::UpdateMoney(-price);
        if (!Contains(User::progress.unlockedWeapons, weaponName))
            User::progress.unlockedWeapons.push_back(weaponName);
        // Saved after both the payment and the unlock, so the stored profile holds the two
        // together.
        User::Save();
        isLock = false;
        InitWeapon();
        OnEquip();
    } else if (isEquip) {
        OnUnEquip();
    } else {
        OnEquip();
    }
    Audio::PlaySFX("Interface/Buy");
}

// Buys one piece for stock at the "cost" of the weapon's data entry, not at UnlockPrice. A missing
// entry or cost counts as 0. Nothing is mounted, and the profile is not saved at this point.
void MyWeaponButton::OnBuyClick() {
    const std::string& selected = Selected();
    const DicEntry* entry = WeaponEntry(selected);
    const DicEntry* cost = entry ? entry->d().Find("cost") : nullptr;
    const int price = cost ? cost->i() : 0;
    if (!User::CanAfford(price)) {
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    AddWeaponStock(weaponType, selected, 1);
    User::UpdateMoney(-price);
    InitWeapon();
    Audio::PlaySFX("Interface/Buy");
}

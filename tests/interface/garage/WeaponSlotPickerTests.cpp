/*
 * Checks how MyWeaponButton steps through one class of weapons, prices and unlocks them, equips
 * them, and holds a boss's special weapon fixed. Picker assembles the widget by hand from named
 * child objects, while the last test clicks the arrow on the baked page. State passes through
 * globals: User::progress holds the money, unlocks and selections, and Vehicles::currentVehicle
 * the car, so each test starts a new user. OnNextClick moves currentWeaponIndex, and OnClickUnlock
 * then buys, equips or unequips according to the state it finds.
 */
#include "../BakedPages.h"
#include "engine/base/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/garage/WeaponSlotPicker.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// A picker of one class over a new profile's car, which has no mount points: equipping mounts nothing.
struct Picker {
    explicit Picker(Weapons::Types aType, bool aBoss = false) : ui({"Bars", "Progress"}) {
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
        User::New();
        vehicle = SceneObject::Create("Car")->Add<VehicleScript>();
        vehicle->data.isBoss = aBoss;
        vehicle->data.weapons.special.assign(1, "Redeemer");
        Vehicles::currentVehicle = vehicle;
        object = SceneObject::Create("Picker", ui.canvasObject.Get());
        // Kept inactive while it is put together, so that the activation at the end of the
        // constructor meets a complete picker, with its named children, class and prices in place.
        object->SetActive(false);
        for (const char* part : {"BuyBtn", "Lock"}) SceneObject::Create(part, object.Get());
        for (const char* part : {"NameText", "CostText"})
            SceneObject::Create(part, object.Get())->Add<UiText>();
        SceneObject::Create("WeaponIcon", object.Get())->Add<UiImage>();
        SceneObject::Create("BossIcon", object.Get())->Add<UiImage>();
        picker = object->Add<MyWeaponButton>();
        picker->weaponType = aType;
        // The price is startCost plus rangeCost for each step along the class: index 1 costs 1000
        // + 500 = 1500 and index 2 costs 1000 + 2 * 500 = 2000.
        picker->startCost = 1000;
        picker->rangeCost = 500;
        object->SetActive(true);
    }

    InterfaceFixture ui;
    Handle<VehicleScript> vehicle;
    Handle<SceneObject> object;
    Handle<MyWeaponButton> picker;
};

}  // namespace

TEST(WeaponSlotPicker, AnUnlockCostsMoreFurtherAlongTheClassAndIsPaidOnce) {
    Picker primary(Weapons::Types::Primary);
    MyWeaponButton& picker = *primary.picker;
    EXPECT_FALSE(picker.isLock);  // the machine gun comes with the profile
    EXPECT_FALSE(picker.btBuy->IsActiveSelf());
    picker.OnNextClick();
    picker.OnNextClick();
    ASSERT_EQ(picker.currentWeaponIndex, 2);
    EXPECT_TRUE(picker.isLock);
    EXPECT_TRUE(picker.btBuy->IsActiveSelf());
    EXPECT_EQ(picker.textCost->text, "2,000");

    User::progress.money = 2500;
    // One press both buys and equips: 2500 - 2000 leaves 500.
    picker.OnClickUnlock();
    EXPECT_EQ(User::progress.money, 500);
    EXPECT_FALSE(picker.isLock);
    EXPECT_TRUE(picker.isEquip);
    const auto& unlocked = User::progress.unlockedWeapons;
    // Exactly one entry, so the purchase must not add the weapon to the list twice.
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), picker.weaponName), 1);
    picker.OnClickUnlock();  // now an unequip, free of charge
    EXPECT_EQ(User::progress.money, 500);
    EXPECT_FALSE(picker.isEquip);
}

TEST(WeaponSlotPicker, TooLittleMoneyChangesNothing) {
    Picker secondary(Weapons::Types::Secondary);
    secondary.picker->OnNextClick();
    ASSERT_TRUE(secondary.picker->isLock);
    // One short of the 1500 that the weapon at index 1 costs, which tests the edge of the price
    // check.
    User::progress.money = 1499;
    secondary.picker->OnClickUnlock();
    EXPECT_EQ(User::progress.money, 1499);
    EXPECT_TRUE(secondary.picker->isLock);
    EXPECT_FALSE(secondary.picker->isEquip);
}

// The boss's special weapon is shown, not sold: no buy button, no arrows, and a press changes nothing.
TEST(WeaponSlotPicker, ABossSpecialWeaponIsNeverBoughtOrReplaced) {
    Picker special(Weapons::Types::Special, true);
    MyWeaponButton& picker = *special.picker;
    EXPECT_TRUE(picker.isLock);
    EXPECT_FALSE(picker.btBuy->IsActiveSelf());
    EXPECT_FALSE(picker.lockView->IsActiveSelf());
    EXPECT_TRUE(picker.bossIcon->Object().IsActiveSelf());
    EXPECT_FALSE(picker.icon->Object().IsActiveSelf());
    // A full copy, not a reference, so the checks below compare with the profile as it was before
    // the presses.
    const auto before = User::progress;
    // Even an owned special weapon stays locked on a boss.
    User::progress.unlockedWeapons.insert(User::progress.unlockedWeapons.end(),
                                          before.selectedWeapons.special);
    // The profile was changed behind the picker's back, so it has to work out its state again. The
    // entry added above is the + 1 in the size check below.
    picker.InitWeapon();
    EXPECT_TRUE(picker.isLock);
    // A press does different things depending on the state, so one press alone could miss a change
    // that a second or third would make.
    for (int press = 0; press < 3; ++press) picker.OnClickUnlock();
    picker.OnNextClick();
    EXPECT_EQ(User::progress.money, before.money);
    EXPECT_EQ(User::progress.unlockedWeapons.size(), before.unlockedWeapons.size() + 1);
    EXPECT_EQ(User::progress.selectedWeapons.special, before.selectedWeapons.special);
    EXPECT_FALSE(picker.isEquip);
    ASSERT_EQ(special.vehicle->data.weapons.special.size(), 1u);
    EXPECT_EQ(special.vehicle->data.weapons.special.front(), "Redeemer");
}

TEST(WeaponSlotPicker, TheBakedPageStepsAPickerByAClickOnItsArrowAtEachScreenShape) {
    BakedPage weapons("WeaponSelect", {"Bars", "Progress", "VehicleSelect"});
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
    User::New();
    Vehicles::currentVehicle = SceneObject::Create("Car")->Add<VehicleScript>();
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        // Each pass goes back to the first weapon, since the click below changes the selection.
        // Without this the next shape would start further along and one click would not end at
        // index 1.
        User::progress.selectedWeapons.primary = "MachineGun";
        Interface::ShowWeaponSelect();
        // Lets the page settle at the new resolution before the arrow's position is used for a
        // click.
        RunFrames(2);
        const Handle<SceneObject> picker = weapons.page->FindDescendant("WeaponSelectPrimaryPicker");
        weapons.ClickAt(*picker->FindDescendant("NextBtn"));
        RunFrames(1);
        EXPECT_EQ(picker->Get<MyWeaponButton>()->currentWeaponIndex, 1);
        EXPECT_NE(User::progress.selectedWeapons.primary, "MachineGun");
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("WeaponSelect-{}x{}", s.width, s.height));
    }
}

/*
 * Exercises the garage's drag and drop of weapons between stock, the hand and a car's mount
 * points. Each test builds a Bench, which loads the shared and vehicle tables, starts a new user
 * and makes its own car the current one, all of it global state. A click on the stock button or a
 * press on a mounted weapon's marker puts a drag icon in WeaponDragIconScript::instance, whose
 * dropLocations follow the order of the mount points. The tests then set marker flags or push
 * mouse events, and read back the stock count, the mount points and the marker sprites.
 */
#include "InterfaceFixture.h"
#include "combat/weapons/WeaponScript.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "foundation/Data.h"
#include "foundation/Layers.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/garage/WeaponDragDrop.h"
#include "interface/garage/WeaponPickUp.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// A car with two front mount points, and a stock button for the rocket launcher.
struct Bench {
    Bench() : ui({"Bars", "Progress", "WeaponSelect"}) {
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
        User::New();
        vehicle = SceneObject::Create("Car")->Add<VehicleScript>();
        // Both mount points start with neither a weapon nor a dummy. Nothing is mounted, and
        // nothing can be fitted, until Mount fills in the front one.
        vehicle->data.weapons.weaponLocations = {{"front", nullptr, nullptr}, {"left", nullptr, nullptr}};
        Vehicles::currentVehicle = vehicle;
        Interface::SetPanelActive("WeaponSelect", true);
        button = SceneObject::Create("Stock", ui.canvasObject.Get())->Add<WeaponButtonScript>();
        button->currentWeapon = "RocketLauncher";
        button->currentType = Weapons::Types::Secondary;
    }
    // Reads the live count from the profile, which can go below zero. Tests that need the old
    // value have to take it before the grab.
    int Stock() const { return User::progress.secondaryWeapons.GetAmount("RocketLauncher"); }

    // A rocket launcher on the front mount point, which stands at the origin facing a camera 10 units away.
    Handle<WeaponScript> Mount() {
        // The weapon is wired into the mount point directly, without the drag code, so calling
        // Mount leaves the stock count as it was.
        const Handle<WeaponScript> weapon = SceneObject::Create("Launcher")->Add<WeaponScript>();
        weapon->data.key = "RocketLauncher";
        weapon->data.type = Weapons::Types::Secondary;
        vehicle->data.weapons.weaponLocations[0].weaponScript = weapon;
        vehicle->data.weapons.weaponLocations[0].dummy = SceneObject::Create("FrontDummy");
        Cameras::activeCamera = SceneObject::Create("Camera");
        Cameras::activeCamera->SetPosition({0.0f, 0.0f, -10.0f});
        return weapon;
    }

    // Declared first, so it is built before the constructor body asks for its canvas and destroyed
    // after the handles below it.
    InterfaceFixture ui;
    Handle<VehicleScript> vehicle;
    Handle<WeaponButtonScript> button;
};

}  // namespace

TEST(WeaponDragDrop, AGrabbedWeaponLeavesStockAndComesBackWhenDroppedOffTheMarkers) {
    Bench bench;
    const int before = bench.Stock();
    // The weapon leaves stock as soon as it is grabbed, not when it is dropped, so an abandoned
    // drag has to put it back.
    bench.button->OnClick();
    const Handle<WeaponDragIconScript> icon = WeaponDragIconScript::instance;
    ASSERT_TRUE(icon);
    EXPECT_EQ(bench.Stock(), before - 1);
    ASSERT_EQ(icon->dropLocations.size(), 2u);
    EXPECT_FALSE(icon->dropLocations[0]->locked);  // a rocket launcher fits the front
    EXPECT_TRUE(icon->dropLocations[1]->locked);
    EXPECT_EQ(icon->dropLocations[1]->normalSprite, "ResourceMarkerCross");
    // No marker has isOver or willBuild set, so this counts as a drop on nothing: the stock goes
    // from before to before - 1 and back to before.
    icon->DestroyIcon();
    EXPECT_EQ(bench.Stock(), before);
    EXPECT_FALSE(WeaponDragIconScript::instance);
}

// A drop on a fitting marker whose mount point cannot take the weapon mounts nothing: the weapon goes back.
TEST(WeaponDragDrop, ADropThatCannotBeMountedReturnsTheWeaponToStock) {
    Bench bench;
    const int before = bench.Stock();
    bench.button->OnClick();
    const Handle<WeaponDragIconScript> icon = WeaponDragIconScript::instance;
    ASSERT_TRUE(icon);
    // Both flags are set by hand in place of a pointer resting on the marker, so DestroyIcon finds
    // a chosen marker. The front mount point still has no dummy, which is why the weapon cannot be
    // fitted there.
    icon->dropLocations[0]->isOver = true;
    icon->dropLocations[0]->willBuild = true;
    icon->DestroyIcon();
    EXPECT_EQ(bench.Stock(), before);
    EXPECT_FALSE(bench.vehicle->data.weapons.weaponLocations[0].weaponScript);
}

// The weapon a drop replaces goes back to its own stock, even one that earlier drags left at nothing or
// below.
TEST(WeaponDragDrop, ADropOnAnOccupiedMountPointReturnsTheOldWeaponToStock) {
    Bench bench;
    const Handle<WeaponScript> old = bench.Mount();
    bench.vehicle->data.weapons.weaponLocations[0].dummy = nullptr;  // the new weapon cannot be fitted
    // For the -1 below to hold whatever the starting stock n, this call has to add to the count: n
    // plus -n is 0, and the grab then takes it to -1. A grab is not refused at zero stock.
    User::progress.secondaryWeapons.SetAmount("RocketLauncher", -bench.Stock());
    bench.button->OnClick();
    ASSERT_EQ(bench.Stock(), -1);
    const Handle<WeaponDragIconScript> icon = WeaponDragIconScript::instance;
    ASSERT_TRUE(icon);
    icon->dropLocations[0]->isOver = true;
    icon->dropLocations[0]->willBuild = true;
    icon->DestroyIcon();
    // The replaced weapon's handle turns false only once its object is destroyed, so a frame runs
    // before it is tested.
    RunFrames(1);
    EXPECT_FALSE(old);
    // Mount gave the old weapon the same key and type as the dragged one, so both returns land in
    // one count: -1 + 1 + 1 = 1.
    EXPECT_EQ(bench.Stock(), 1);  // the old one and the dragged one, both back
}

TEST(WeaponDragDrop, APressOnAMountedWeaponsMarkerTakesItIntoTheHandAndAReleaseOffTheCarStocksIt) {
    Bench bench;
    const Handle<WeaponScript> weapon = bench.Mount();
    const int before = bench.Stock();
    const Handle<WeaponDropLocationIconScript> marker =
        CreateDropLocationIcon(*bench.vehicle, bench.vehicle->data.weapons.weaponLocations[0], false,
                               "RocketLauncher", Weapons::Types::Secondary);
    EXPECT_EQ(marker->normalSprite, "ResourceMarkerSecondaryOff");
    // The press goes through the input queue, so it takes effect while the next frame runs. That
    // frame empties the mount point and creates the drag icon; the old marker and weapon are
    // checked only after one more.
    Input::Push(MouseButtonEvent{MouseButton::Left, true});
    RunFrames(1);
    const Handle<WeaponDragIconScript> icon = WeaponDragIconScript::instance;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->weapon, "RocketLauncher");
    EXPECT_FALSE(bench.vehicle->data.weapons.weaponLocations[0].weaponScript);
    EXPECT_EQ(bench.Stock(), before);  // in the hand, not in stock
    RunFrames(1);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(weapon);

    Input::Push(MouseButtonEvent{MouseButton::Left, false});
    RunFrames(2);
    EXPECT_FALSE(WeaponDragIconScript::instance);
    // The launcher came off the car and had never been counted in stock, so its return raises the
    // count above the starting value instead of restoring it.
    EXPECT_EQ(bench.Stock(), before + 1);
}

// Under the pointer only a placement marker that fits lights up; a pick-up marker and a cross keep their
// look.
TEST(WeaponDragDrop, OnlyAFittingPlacementMarkerLightsUpUnderThePointer) {
    Bench bench;
    bench.Mount();
    // Sends the enter event straight to one marker and returns the name of the sprite shown right
    // after it. A marker without an image or sprite gives "none", so a failed check prints a name
    // instead of crashing.
    const auto shownUnderPointer = [](WeaponDropLocationIconScript& aMarker) {
        aMarker.OnPointer(PointerEvent{.type = PointerEvent::Type::Enter});
        return aMarker.image && aMarker.image->sprite ? aMarker.image->sprite->name : std::string("none");
    };
    bench.button->OnClick();
    // This refers to the icon's own list, so it must not be used after DestroyIcon below.
    const auto& placements = WeaponDragIconScript::instance->dropLocations;
    EXPECT_EQ(shownUnderPointer(*placements[0]), "ResourceMarkerDefault");
    EXPECT_EQ(shownUnderPointer(*placements[1]), "ResourceMarkerCross");
    WeaponDragIconScript::instance->DestroyIcon();

    const Handle<WeaponDropLocationIconScript> pickUp =
        CreateDropLocationIcon(*bench.vehicle, bench.vehicle->data.weapons.weaponLocations[0], false,
                               "RocketLauncher", Weapons::Types::Secondary);
    EXPECT_EQ(shownUnderPointer(*pickUp), "ResourceMarkerSecondaryOff");
}

TEST(WeaponDragDrop, AMarkerBehindTheCarShowsItsHiddenForm) {
    Bench bench;
    bench.Mount();
    bench.button->OnClick();
    const Handle<WeaponDropLocationIconScript> front = WeaponDragIconScript::instance->dropLocations[0];
    // The front is occupied, and a secondary weapon is in the hand, so its placement marker has
    // the "On" sprite. Pick-up markers for the same weapon use "Off".
    EXPECT_EQ(front->normalSprite, "ResourceMarkerSecondaryOn");

    const Handle<SceneObject> body = SceneObject::Create("Body");
    body->SetLayer(Layers::Vehicles);
    // Halfway between the camera at z -10 and the mount point at the origin, so the box crosses
    // the line of sight.
    body->SetPosition({0.0f, 0.0f, -5.0f});
    body->Add<BoxCollider>()->SetBox(Vector3::zero, {2.0f, 2.0f, 2.0f});
    RunFrames(2);
    EXPECT_TRUE(front->hidden);
    EXPECT_EQ(front->normalSprite, "ResourceMarkerSecondaryOnHidden");

    // Only the layer changes and the body stays where it is, so the sprite coming back shows that
    // the layer decides what hides a marker.
    body->SetLayer(Layers::Default);  // scenery does not hide a mount point
    RunFrames(2);
    EXPECT_EQ(front->normalSprite, "ResourceMarkerSecondaryOn");
}

TEST(WeaponDragDrop, ABossKeepsItsSpecialWeaponAndOnlyOneWeaponReactsAtATime) {
    Bench bench;
    bench.Mount();
    const Handle<WeaponScript> special = SceneObject::Create("Turret")->Add<WeaponScript>();
    special->data.type = Weapons::Types::Special;
    bench.vehicle->data.weapons.weaponLocations[1].weaponScript = special;
    bench.vehicle->data.isBoss = true;
    // Both mount points hold a weapon here, but on a boss the special one is passed over: it gets
    // no button, while the launcher gets one with a pick-up marker.
    AddWeapon3DButtons(*bench.vehicle);
    EXPECT_FALSE(special->Object().Get<Weapon3DButtonScript>());
    const Handle<Weapon3DButtonScript> launcher =
        bench.vehicle->data.weapons.weaponLocations[0].weaponScript->Object().Get<Weapon3DButtonScript>();
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->dropLocationScript->normalSprite, "ResourceMarkerSecondaryOff");

    const Handle<SceneObject> holder = SceneObject::Create("Weapons");
    const auto button = [&](const char* aName) {
        const Handle<SceneObject> object = SceneObject::Create(aName, holder.Get());
        return object->Add<Weapon3DButtonScript>();
    };
    const Handle<Weapon3DButtonScript> first = button("First"), second = button("Second");
    first->isOver = true;
    // GetOtherStates tells a button whether another one is already under the pointer. It leaves
    // out the asking button, so first, the only one with isOver set, gets false.
    EXPECT_TRUE(second->GetOtherStates());
    EXPECT_FALSE(first->GetOtherStates());
}

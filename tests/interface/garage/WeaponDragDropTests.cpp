#include "InterfaceFixture.h"
#include "engine/base/Files.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/garage/WeaponDragDrop.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// A car with two front mount points, and a stock button for the rocket launcher.
struct Bench {
    Bench() : ui({"Bars", "Progress", "WeaponSelect"}) {
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
        User::New();
        vehicle = SceneObject::Create("Car")->Add<VehicleScript>();
        vehicle->data.weapons.weaponLocations = {{"front", nullptr, nullptr}, {"left", nullptr, nullptr}};
        Vehicles::currentVehicle = vehicle;
        Interface::SetPanelActive("WeaponSelect", true);
        button = SceneObject::Create("Stock", ui.canvasObject.Get())->Add<WeaponButtonScript>();
        button->currentWeapon = "RocketLauncher";
        button->currentType = Weapons::Types::Secondary;
    }
    int Stock() const { return User::progress.secondaryWeapons.GetAmount("RocketLauncher"); }

    InterfaceFixture ui;
    Handle<VehicleScript> vehicle;
    Handle<WeaponButtonScript> button;
};

}  // namespace

TEST(WeaponDragDrop, AGrabbedWeaponLeavesStockAndComesBackWhenDroppedOffTheMarkers) {
    Bench bench;
    const int before = bench.Stock();
    bench.button->OnClick();
    const Handle<WeaponDragIconScript> icon = WeaponDragIconScript::instance;
    ASSERT_TRUE(icon);
    EXPECT_EQ(bench.Stock(), before - 1);
    ASSERT_EQ(icon->dropLocations.size(), 2u);
    EXPECT_FALSE(icon->dropLocations[0]->locked);  // a rocket launcher fits the front
    EXPECT_TRUE(icon->dropLocations[1]->locked);
    EXPECT_EQ(icon->dropLocations[1]->normalSprite, "ResourceMarkerCross");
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
    icon->dropLocations[0]->isOver = true;
    icon->dropLocations[0]->willBuild = true;
    icon->DestroyIcon();
    EXPECT_EQ(bench.Stock(), before);
    EXPECT_FALSE(bench.vehicle->data.weapons.weaponLocations[0].weaponScript);
}

/*
 * Checks the buying of upgrades and skins: the price shown, the money taken, the level raised and
 * its storage in the profile. UpgradePage builds a small page with two upgrade lines over a
 * CountingVehicle, whose counters show which upgrades were applied to the car. Tests set the car's
 * levels and the player's money first and then show the page, which takes its texts and buttons
 * from them. Purchases go through a click or straight through the script, and the last test
 * repeats one on the baked page.
 */
#include "../BakedPages.h"
#include "engine/base/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "interface/garage/UpgradeSelectPanelScript.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using Lines = UpgradeSelectPanelScript::Lines;

// A parked car that counts how often each upgrade is applied to it.
class CountingVehicle final : public VehicleScript {
public:
    // The overrides count and do not call the base class, so a purchase shows up as a number and
    // no real engine, armour or handling is set up.
    void SetupEngine() override { ++engine; }
    void SetupArmor() override { ++armor; }
    void SetupHandling() override { ++handling; }
    int engine = 0, armor = 0, handling = 0;
};

// Reads one price from the loaded data, at Upgrades, then the entry, then its cost list.
// Data::shared must be loaded first, and the index counts from 0.
int Price(const char* anEntry, int anIndex) {
    return Data::shared.At("Upgrades")
        .d()
        .At(anEntry)
        .d()
        .At("cost")
        .l()[static_cast<std::size_t>(anIndex)]
        .i();
}

// The upgrade page over the player's own car, as a new profile has it, with the armour and primary lines.
struct UpgradePage {
    UpgradePage() : ui({"Bars", "Progress", "VehicleSelect"}) {
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
        User::New();
        vehicle = SceneObject::Create("Car")->Add<CountingVehicle>();
        // The car takes over the profile's own vehicle data. Its key and mod are what Stored uses
        // later to find the same vehicle in the profile.
        vehicle->data = Vehicles::GetUserMainVehicle();
        Vehicles::currentVehicle = vehicle;

        page = SceneObject::Create("UpgradeSelect", ui.canvasObject.Get());
        page->SetActive(false);
        for (const char* tag : {"Armor", "Prim"}) {
            const std::string stem = std::string("UpgradeSelect") + tag;
            // Armour sits at x = -300 and the primary line at 300, which is where the tests click.
            // The other lines have no controls here and are bought through the script.
            ui.AddButton(*page, stem + "BuyBtn", {tag[0] == 'A' ? -300.0f : 300.0f, 0.0f});
            SceneObject::Create(stem + "CostText", page.Get())->Add<UiText>();
            SceneObject::Create(stem + "Slider", page.Get())->Add<Slider>();
        }
        script = page->Add<UpgradeSelectPanelScript>();
    }

    std::string Cost(const char* aTag) const {
        return page->FindDescendant(std::string("UpgradeSelect") + aTag + "CostText")->Get<UiText>()->text;
    }
    bool Buyable(const char* aTag) const {
        return page->FindDescendant(std::string("UpgradeSelect") + aTag + "BuyBtn")
            ->Get<Button>()
            ->interactable;
    }
    // Looks the vehicle up in the profile and not on the car, so a test can tell a stored purchase
    // from one made on the parked car alone.
    const VehicleUpgrades& Stored() const {
        return User::GetUserVehicleData(vehicle->data.key, vehicle->data.mod)->upgrades;
    }

    InterfaceFixture ui;
    Handle<CountingVehicle> vehicle;
    Handle<SceneObject> page;
    Handle<UpgradeSelectPanelScript> script;
};

}  // namespace

TEST(UpgradeSelect, TheNextLevelCostsTheFollowingPriceUpToTheTenth) {
    UpgradePage upgrades;
    // The price index is the level plus one, held at 9, the tenth price. Level 8 gives 9, while
    // levels 9 and 14 stay at 9.
    const struct { int level, index; } cases[] = {{0, 1}, {1, 2}, {8, 9}, {9, 9}, {14, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UpgradeSelectPanelScript::NextLevelCost(Lines::Engine, c.level), Price("Engine", c.index));
    }
}

TEST(UpgradeSelect, AClickBuysOneLevelAppliesArmourAtOnceAndStoresIt) {
    UpgradePage upgrades;
    // The first number is the level reached, the second the highest level for this car.
    upgrades.vehicle->upgrades.armor = {0, 3};
    upgrades.vehicle->upgrades.primary = {2, 5};
    User::userData.progress.money = 100000;
    Interface::ShowUpgradeSelect();
    EXPECT_EQ(upgrades.Cost("Armor"), InterfaceHelper::FormatMoney1(Price("Armor", 1)));

    upgrades.ui.Click({-300.0f, 0.0f});
    EXPECT_EQ(upgrades.vehicle->upgrades.armor, (std::vector<int>{1, 3}));
    EXPECT_EQ(upgrades.vehicle->armor, 1);
    EXPECT_EQ(User::userData.progress.money, 100000 - Price("Armor", 1));
    EXPECT_EQ(upgrades.Stored().armor, (std::vector<int>{1, 3}));
    // After the purchase the page must already offer the next level, at price index 2.
    EXPECT_EQ(upgrades.Cost("Armor"), InterfaceHelper::FormatMoney1(Price("Armor", 2)));

    // Ammunition only raises the stored level.
    upgrades.ui.Click({300.0f, 0.0f});
    EXPECT_EQ(upgrades.Stored().primary, (std::vector<int>{3, 5}));
    // The counters can only rise, so a sum of 0 proves that both are 0.
    EXPECT_EQ(upgrades.vehicle->engine + upgrades.vehicle->handling, 0);
}

TEST(UpgradeSelect, ALineAtItsTopShowsMaxAndCannotBeBought) {
    UpgradePage upgrades;
    upgrades.vehicle->upgrades.armor = {0, 1};
    // Level and top are both 0, so the line is full from the start. Armour is one step short and
    // fills up with the purchase below.
    upgrades.vehicle->upgrades.primary = {0, 0};
    Interface::ShowUpgradeSelect();
    EXPECT_EQ(upgrades.Cost("Prim"), "MAX");
    EXPECT_FALSE(upgrades.Buyable("Prim"));
    EXPECT_TRUE(upgrades.Buyable("Armor"));
    upgrades.script->Buy(Lines::Armor);
    EXPECT_EQ(upgrades.Cost("Armor"), "MAX");
    EXPECT_FALSE(upgrades.Buyable("Armor"));
}

TEST(UpgradeSelect, WithoutTheMoneyNothingChanges) {
    UpgradePage upgrades;
    upgrades.vehicle->upgrades.engine = {4, 10};
    // Level 4 leads to price index 5, and the player has one less than that, the largest amount
    // that must still be refused.
    User::userData.progress.money = Price("Engine", 5) - 1;
    Interface::ShowUpgradeSelect();
    upgrades.script->Buy(Lines::Engine);
    EXPECT_EQ(upgrades.vehicle->upgrades.engine, (std::vector<int>{4, 10}));
    EXPECT_EQ(upgrades.vehicle->engine, 0);
    EXPECT_EQ(User::userData.progress.money, Price("Engine", 5) - 1);
}

TEST(UpgradeSelect, ASkinOutsideTheVehiclesOwnIsRefused) {
    UpgradePage upgrades;
    User::userData.progress.money = 100000;
    Interface::ShowUpgradeSelect();
    const int skins = upgrades.script->amountOfSkins;
    // Skins are numbered from 1 up to amountOfSkins, so these two lie just outside either end.
    for (const int skin : {0, skins + 1}) upgrades.script->BuySkin(skin);
    EXPECT_EQ(User::userData.progress.money, 100000);
    upgrades.script->BuySkin(skins);
    EXPECT_EQ(upgrades.vehicle->data.skin, skins);
    // Skin numbers start at 1 and prices at 0, so skin n costs entry n - 1. The colour lookup
    // further down shifts in the same way.
    EXPECT_EQ(User::userData.progress.money, 100000 - Price("Skin", skins - 1));

    // The purchase throws paint of the bought skin's colour off the car.
    const Handle<SceneObject> paint = UpgradeSelectPanelScript::particlePaintEffect;
    ASSERT_TRUE(paint);
    const auto systems = paint->GetAllInChildren<ParticleSystem>();
    // With no particle systems the loop below would pass without checking anything.
    ASSERT_FALSE(systems.empty());
    const Color expected = upgrades.script->vehiclesColorData.GetColor(upgrades.vehicle->data.key, skins - 1);
    for (const Handle<ParticleSystem>& system : systems) {
        EXPECT_EQ(system->startColor, expected);
        EXPECT_TRUE(system->IsPlaying());
    }
}

TEST(UpgradeSelect, TheBakedPageBuysByAClickOnItsDrawnButtonAtEachScreenShape) {
    BakedPage upgrades("UpgradeSelect", {"Bars", "Progress", "VehicleSelect"});
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
    User::New();
    const Handle<CountingVehicle> vehicle = SceneObject::Create("Car")->Add<CountingVehicle>();
    vehicle->data = Vehicles::GetUserMainVehicle();
    // Ten levels of room, as one is bought for each screen shape and the car is kept throughout.
    vehicle->upgrades.handling = {0, 10};
    Vehicles::currentVehicle = vehicle;
    User::userData.progress.money = 1000000;
    int level = 0;
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Interface::ShowUpgradeSelect();
        RunFrames(2);
        upgrades.ClickAt("UpgradeSelectHandlingBuyBtn");
        // The level carries over from shape to shape: 1 is expected on the first pass, 2 on the
        // second. The count of applied upgrades must keep step with it.
        EXPECT_EQ(vehicle->upgrades.handling[0], ++level);
        EXPECT_EQ(vehicle->handling, level);
        // One more frame lets the picture show the page after the purchase.
        RunFrames(1);
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("UpgradeSelect-{}x{}", s.width, s.height));
    }
}

#include <map>
#include <string>

#include "../BakedPages.h"
#include "engine/base/Enums.h"
#include "engine/base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/services/ServiceSettings.h"
#include "engine/platform/services/Services.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "interface/garage/VehicleSelectPanelScript.h"
#include "services/AdManager.h"
#include "services/house/HouseAdMediation.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// A parked car that remembers where it was last sent and whether it was destroyed.
class ParkedCar final : public VehicleScript {
public:
    void Relocate(RelocateTypes, std::string_view aDummyString) override { stand = aDummyString; }
    void DestroyVehicle() override {
        destroyed = true;
        VehicleScript::DestroyVehicle();
    }
    std::string stand;
    bool destroyed = false;
};

// The baked vehicle page with its locked panel over a new profile's garage: the player's A7 and a team of
// the four A7 variants on their stands.
struct GaragePage {
    GaragePage() : baked("VehicleSelect", {"Bars", "Progress", "TeamSelect", "ChallengeSelect"}) {
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
        User::New();
        lockedPanel = Loader::LoadChildObject("2D/MenuPages", "VehicleLocked");
        lockedPanel->SetParent(baked.ui.canvasObject.Get(), SceneObject::Keep::LocalPose);
        lockedPanel->SetActive(false);
        own = Car("Own", Vehicles::GetUserMainVehicle());
        for (int slot = 1; slot <= Vehicles::teamSize; ++slot) {
            team[slot - 1] = Car("Team" + std::to_string(slot), Vehicles::GetUserTeamVehicle(slot - 1));
            team[slot - 1]->data.isTeamMember = true;
            team[slot - 1]->data.teamPosition = slot;
            Vehicles::teamVehicles[static_cast<std::size_t>(slot - 1)] = team[slot - 1];
        }
        Vehicles::currentVehicle = own;
    }

    static Handle<ParkedCar> Car(const std::string& aName, VehicleData aData) {
        const Handle<ParkedCar> car = SceneObject::Create(aName)->Add<ParkedCar>();
        car->data = std::move(aData);
        Vehicles::allVehicles.push_back(car);
        return car;
    }

    Handle<VehicleSelectPanelScript> Open() {
        Interface::ShowVehicleSelect();
        RunFrames(1);
        return baked.page->Get<VehicleSelectPanelScript>();
    }
    // Opened from the team page for the car of team slot N.
    Handle<VehicleSelectPanelScript> OpenForTeamSlot(int aSlot) {
        Interface::teamMode = true;
        Interface::teamMember = aSlot;
        Vehicles::currentVehicle = team[static_cast<std::size_t>(aSlot - 1)];
        return Open();
    }

    BakedPage baked;
    Handle<SceneObject> lockedPanel;
    Handle<ParkedCar> own;
    std::array<Handle<ParkedCar>, Vehicles::teamSize> team;
};

// The first place after the start whose vehicle has a record and is not yet owned.
std::size_t FirstLockedPlace() {
    const auto& order = Vehicles::vehicleDisplayOrder;
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (Data::vehicles.At("VehicleData").d().Find(order[i]) && order[i] != "A7") return i;
    }
    return 0;
}

}  // namespace

TEST(VehicleSelect, EveryVehicleHasItsCellAndOnlyTheShownOneIsMarked) {
    GaragePage garage;
    const Handle<VehicleSelectPanelScript> page = garage.Open();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->listBtCars.size(), 40u);
    EXPECT_GE(Vehicles::vehicleDisplayOrder.size(), 40u);
    int marked = 0;
    for (std::size_t i = 0; i < page->listBtCars.size(); ++i) {
        EXPECT_EQ(page->listBtCars[i]->carID, Vehicles::vehicleDisplayOrder[i]);
        marked += page->listBtCars[i]->isSelect ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(page->vehicleNameText->text, "A7");
    EXPECT_TRUE(VehicleSelectPanelScript::isShoping);
}

TEST(VehicleSelect, PricesFollowTheFirstPlaceInTheDisplayOrder) {
    const auto& order = Vehicles::vehicleDisplayOrder;
    EXPECT_EQ(VehicleSelectPanelScript::Price(order[0]), 0);
    EXPECT_EQ(VehicleSelectPanelScript::Price(order[7]), 70000);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_LE(VehicleSelectPanelScript::Price(order[i]), static_cast<int>(i) * 10000) << order[i];
    }
}

// A new profile: team slot 2, next variant (held by slot 3), next (slot 4), previous, back. Every car
// that was only borrowed for a preview stands on its own stand again, and the team is whole.
TEST(VehicleSelect, ABorrowedTeamCarGoesBackToItsStandAndIsNeverDestroyed) {
    GaragePage garage;
    const Handle<VehicleSelectPanelScript> page = garage.OpenForTeamSlot(2);
    ASSERT_TRUE(page);
    page->modCount = 4;

    page->NextMod();
    EXPECT_TRUE(page->isTeamLock);
    EXPECT_TRUE(Interface::IsPanelActive("VehicleLocked"));
    EXPECT_EQ(Vehicles::currentVehicle, garage.team[2]);
    page->NextMod();
    EXPECT_EQ(Vehicles::currentVehicle, garage.team[3]);
    EXPECT_FALSE(garage.team[2]->destroyed);
    EXPECT_EQ(garage.team[2]->stand, "TeamSelect3_Dummy");
    page->PreviousMod();
    EXPECT_FALSE(garage.team[3]->destroyed);
    EXPECT_EQ(garage.team[3]->stand, "TeamSelect4_Dummy");
    for (int slot : {0, 2, 3}) {
        EXPECT_EQ(Vehicles::teamVehicles[static_cast<std::size_t>(slot)], garage.team[slot]) << slot;
    }
    EXPECT_EQ(User::progress.team[2], (UserVehicle{Vehicles::Cars::A7, 3}));
}

// A new profile owns one A7, and the team drives its four variants: from slot 3 every cell of the grid is
// locked or held by another slot. Back must still be there, and it puts the slot's own car back.
TEST(VehicleSelect, BackLeavesALockedPreviewWithTheSlotsOwnCar) {
    GaragePage garage;
    const Handle<VehicleSelectPanelScript> page = garage.OpenForTeamSlot(3);
    ASSERT_TRUE(page);
    page->ShowVehicle("A7");  // its first variant drives in slot 1
    ASSERT_TRUE(page->isTeamLock);
    ASSERT_TRUE(Interface::IsPanelActive("VehicleLocked"));
    EXPECT_FALSE(page->weaponsButton->IsActiveSelf());
    EXPECT_TRUE(page->backButton->IsActiveSelf());

    const Handle<ParkedCar> rebuilt = GaragePage::Car("Rebuilt", Vehicles::GetUserTeamVehicle(2));
    page->OnBackClick();
    EXPECT_FALSE(Interface::IsPanelActive("VehicleLocked"));
    EXPECT_EQ(Vehicles::currentVehicle, rebuilt);
    EXPECT_EQ(Vehicles::teamVehicles[2], rebuilt);
    EXPECT_EQ(User::progress.team[2], (UserVehicle{Vehicles::Cars::A7, 3}));
    Interface::teamMode = false;
}

TEST(VehicleSelect, OutsideTeamModeAFoundCarNeverTakesATeamSlot) {
    GaragePage garage;
    Interface::teamMode = false;
    Interface::teamMember = 3;  // stale from an earlier team battle
    // A spare A7 that the garage holds ahead of the team, and the shown car on another variant.
    const Handle<ParkedCar> spare = GaragePage::Car("Spare", Vehicles::GetUserVehicle("A7", 1, true));
    spare->data.isTeamMember = false;
    std::rotate(Vehicles::allVehicles.begin(), Vehicles::allVehicles.end() - 1, Vehicles::allVehicles.end());
    garage.own->data.mod = 9;
    garage.own->data.isTeamMember = false;
    const Handle<VehicleSelectPanelScript> page = garage.Open();
    ASSERT_TRUE(page);
    const auto before = Vehicles::teamVehicles;
    page->ShowVehicle("A7");
    EXPECT_EQ(Vehicles::currentVehicle, spare);
    EXPECT_EQ(spare->stand, "VehicleSelect_Dummy");
    EXPECT_EQ(Vehicles::teamVehicles, before);
    EXPECT_FALSE(spare->data.isTeamMember);
    EXPECT_EQ(User::progress.vehicle, (UserVehicle{Vehicles::Cars::A7, 1}));
}

TEST(VehicleSelect, ALockedVehicleIsPricedAndBuyingNeedsTheMoney) {
    GaragePage garage;
    const Handle<VehicleSelectPanelScript> page = garage.Open();
    ASSERT_TRUE(page);
    const std::size_t place = FirstLockedPlace();
    ASSERT_GT(place, 0u);
    const std::string target = Vehicles::vehicleDisplayOrder[place];
    // The preview of a vehicle never owned is created by the page: a ParkedCar stands in for it.
    const Handle<ParkedCar> preview = GaragePage::Car("Preview", Vehicles::GetUserVehicle(target, 1, true));
    page->ShowVehicle(target);
    EXPECT_FALSE(page->vehicleUnlocked);
    ASSERT_TRUE(Interface::IsPanelActive("VehicleLocked"));
    const Handle<VehicleLockedPanelScript> locked = garage.lockedPanel->Get<VehicleLockedPanelScript>();
    EXPECT_EQ(locked->cost, static_cast<int>(place) * 10000);
    EXPECT_EQ(locked->textCost->text, InterfaceHelper::FormatMoney1(locked->cost));
    EXPECT_TRUE(locked->unlockBt->IsActiveSelf());
    EXPECT_EQ(locked->unlockBtAds->IsActiveSelf(), place < 5);
    EXPECT_FALSE(page->weaponsButton->IsActiveSelf());

    User::progress.money = locked->cost - 1;
    locked->OnUnlockClick();
    EXPECT_EQ(User::progress.money, locked->cost - 1);
    EXPECT_TRUE(Interface::IsPanelActive("VehicleLocked"));

    // Bought, the bare preview gives way to the car as owned, painted and armed.
    const Handle<ParkedCar> owned = GaragePage::Car("Owned", Vehicles::GetUserVehicle(target, 1, true));
    User::progress.money = locked->cost;
    locked->OnUnlockClick();
    EXPECT_EQ(User::progress.money, 0);
    EXPECT_TRUE(preview->destroyed);
    EXPECT_EQ(Vehicles::currentVehicle, owned);
    EXPECT_FALSE(Interface::IsPanelActive("VehicleLocked"));
    EXPECT_TRUE(page->vehicleUnlocked);
}

TEST(VehicleSelect, TheGridAnswersAClickOnItsDrawnCellAtEachScreenShape) {
    GaragePage garage;
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        Vehicles::currentVehicle = garage.own;
        const Handle<VehicleSelectPanelScript> page = garage.Open();
        ASSERT_TRUE(page);
        RunFrames(2);
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("VehicleSelectOwn-{}x{}", s.width, s.height));
        const std::size_t place = FirstLockedPlace();
        const std::string target = Vehicles::vehicleDisplayOrder[place];
        if (!Vehicles::GetAvailableVehicle(target, 1)) {
            GaragePage::Car("Preview" + std::to_string(s.width), Vehicles::GetUserVehicle(target, 1, true));
        }
        garage.baked.ClickAt(fmt::format("VehicleSelectCar{}Btn", place + 1));
        RunFrames(2);
        EXPECT_EQ(EnumName(page->currentVehicle), target);
        EXPECT_TRUE(Interface::IsPanelActive("VehicleLocked"));
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("VehicleSelect-{}x{}", s.width, s.height));
        garage.own = GaragePage::Car("Own" + std::to_string(s.width), Vehicles::GetUserMainVehicle());
    }
}

// With the other actions hidden, Back stands alone in the corner, under the locked panel's left edge, on wide
// screens as well as on narrow ones.
TEST(VehicleSelect, BackLinesUpWithTheLockedPanelAtEachScreenShape) {
    GaragePage garage;
    const Handle<VehicleSelectPanelScript> page = garage.Open();
    ASSERT_TRUE(page);
    const std::string target = Vehicles::vehicleDisplayOrder[FirstLockedPlace()];
    GaragePage::Car("Preview", Vehicles::GetUserVehicle(target, 1, true));
    page->ShowVehicle(target);
    ASSERT_TRUE(Interface::IsPanelActive("VehicleLocked"));
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        RunFrames(2);
        std::map<std::string, Rect> boxes;
        garage.baked.ui.canvasObject->Get<Canvas>()->ForEachGraphic([&](const ShownGraphic& aShown) {
            boxes.try_emplace(aShown.graphic->Object().Name(), aShown.placement.CanvasBounds());
        });
        ASSERT_TRUE(boxes.contains("VehicleSelectBackBtn"));
        ASSERT_TRUE(boxes.contains("VehicleLocked"));
        EXPECT_NEAR(boxes["VehicleSelectBackBtn"].x, boxes["VehicleLocked"].x, 1.0f);
    }
}

// The whole way from the locked panel's video button to the stored profile, over the game's own house ads.
TEST(VehicleSelect, AVehicleEarnedByWatchingAVideoIsOwnedAndStoredAtOnce) {
    ScratchFolder folder;
    Application::SetDataFolder(folder.Path());
    GaragePage garage;
    UseHouseAdsAndStoreTheProfile();
    const Handle<VehicleSelectPanelScript> page = garage.Open();
    const std::size_t place = FirstLockedPlace();
    ASSERT_GT(place, 0u);
    ASSERT_LT(place, 5u);  // only the first five places can be had for a video
    const std::string target = Vehicles::vehicleDisplayOrder[place];
    GaragePage::Car("Preview", Vehicles::GetUserVehicle(target, 1, true));
    page->ShowVehicle(target);
    GaragePage::Car("Owned", Vehicles::GetUserVehicle(target, 1, true));
    const auto owned = [&] {
        const auto& unlocked = User::progress.unlockedVehicles;
        return std::find(unlocked.begin(), unlocked.end(), target) != unlocked.end();
    };

    garage.lockedPanel->Get<VehicleLockedPanelScript>()->OnUnlockAdsClick();
    RunSeconds(HouseAdMediation::rewardedSeconds - 0.5f);
    EXPECT_FALSE(owned());
    RunSeconds(1.0f);
    EXPECT_TRUE(owned());
    EXPECT_FALSE(Interface::IsPanelActive("VehicleLocked"));

    Preferences::Close();
    User::progress.unlockedVehicles = {"A7"};
    ASSERT_TRUE(User::Load());
    EXPECT_TRUE(owned());
}

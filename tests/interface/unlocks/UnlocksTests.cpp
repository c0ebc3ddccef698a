/*
 * Queues unlocks through Interface::ShowUnlock() and checks which view the page shows, in what
 * order, and when it closes. UnlocksPage builds the page with two views whose OK buttons call
 * OnOkClick; a click there ends the current unlock and lets the next in the queue appear. The
 * tests run 0.3 s after a click before they look at the result.
 */
#include "../InterfaceFixture.h"
#include "engine/base/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "foundation/Data.h"
#include "foundation/data/TextLoader.h"
#include "interface/Interface.h"
#include "interface/MenuPageComponents.h"
#include "interface/unlocks/UnlocksPanelScript.h"
#include "support/TestSupport.h"

namespace {

// The unlocks page with its background and the vehicle and weapon views, each with its texts and OK button.
struct UnlocksPage {
    UnlocksPage() : ui({"Results"}) {
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        page = SceneObject::Create("Unlocks", ui.canvasObject.Get());
        page->SetActive(false);
        SceneObject::Create("UnlockBackgroundBtn", page.Get());
        for (const char* view : {"UnlockVehicle", "UnlockWeapon"}) {
            const Handle<SceneObject> object = SceneObject::Create(view, page.Get());
            object->Add<UnlockViewPanelScript>();
            for (const char* text : {"CarNameText", "GunHeaderText", "GunDescriptionText"}) {
                SceneObject::Create(text, object.Get())->Add<UiText>();
            }
            // Both OK buttons lie at the same point, so one click position serves whichever view
            // is active. This works as long as one view shows at a time.
            ui.AddButton(*object, std::string(view) + "OkBtnBg", {0.0f, -200.0f});
        }
        script = page->Add<UnlocksPanelScript>();
        // As the scene binds them.
        RegisterMenuPageComponents();
        // The page is inactive here, so a search without IncludeInactive would leave the buttons
        // unbound and the clicks without effect.
        for (const Handle<Button>& ok :
             page->GetAllInChildren<Button>(SceneObject::Search::IncludeInactive)) {
            ok->onClick = UiEvent::FromText("OnOkClick");
        }
    }

    // The view is looked up first because both views hold texts with the same three names.
    std::string Text(const char* aView, const char* aText) const {
        return page->Find(aView)->FindDescendant(aText)->Get<UiText>()->text;
    }

    InterfaceFixture ui;
    Handle<SceneObject> page;
    Handle<UnlocksPanelScript> script;
};

}  // namespace

TEST(Unlocks, ShowsEachQueuedUnlockOnceInTurnAndClosesWhenDone) {
    UnlocksPage unlocks;
    LogCapture log;
    Interface::ShowUnlock("Vehicle", "Schoolbus");
    Interface::ShowUnlock("Weapon", "HeavyMachineGun");
    // Type and name together form the key, Vehicle_Schoolbus, which is still in the queue, so this
    // request is dropped and logged.
    Interface::ShowUnlock("Vehicle", "Schoolbus");
    EXPECT_TRUE(log.Has("Show(): Unlock was already in the queue: Vehicle_Schoolbus"));
    ASSERT_TRUE(Interface::IsPanelActive("Unlocks"));
    EXPECT_TRUE(unlocks.page->Find("UnlockVehicle")->IsActiveSelf());
    EXPECT_EQ(unlocks.Text("UnlockVehicle", "CarNameText"), "SCHOOLBUS");

    unlocks.ui.Click({0.0f, -200.0f});
    RunSeconds(0.3f);
    EXPECT_TRUE(unlocks.page->Find("UnlockWeapon")->IsActiveSelf());
    EXPECT_EQ(unlocks.Text("UnlockWeapon", "GunHeaderText"), "LEVEL 2");
    EXPECT_EQ(unlocks.Text("UnlockWeapon", "GunDescriptionText"), "HEAVY MACHINE GUN UNLOCKED!");

    // One queued while the page runs is shown too.
    Interface::ShowUnlock("Vehicle", "A7");
    unlocks.ui.Click({0.0f, -200.0f});
    RunSeconds(0.3f);
    EXPECT_EQ(unlocks.Text("UnlockVehicle", "CarNameText"), "A7");
    // Nothing is left in the queue after A7, so this click closes the page.
    unlocks.ui.Click({0.0f, -200.0f});
    RunSeconds(0.3f);
    EXPECT_FALSE(Interface::IsPanelActive("Unlocks"));
    EXPECT_TRUE(unlocks.script->unlockQueue.empty());
    // Shown once in spite of two requests.
    EXPECT_EQ(log.Count("UnlockSetActive called unlockType: Vehicle, unlockName: Schoolbus"), 1);
}

TEST(Unlocks, AnUnknownTypeReusesTheLastViewOrIsLoggedWithoutOne) {
    UnlocksPage unlocks;
    LogCapture log;
    // No view has been used yet, so there is nothing to fall back on. The page must close by
    // itself, as no OK button is there to click.
    Interface::ShowUnlock("Trophy", "Gold");
    EXPECT_TRUE(log.Has("ShowUnlock could not find unlockType GameObject: UnlockTrophy"));
    RunSeconds(0.3f);
    EXPECT_FALSE(Interface::IsPanelActive("Unlocks"));

    Interface::ShowUnlock("Weapon", "HeavyMachineGun");
    Interface::ShowUnlock("Trophy", "Gold");
    // Ends the weapon unlock. The trophy has no view of its own and appears in the weapon view, so
    // the key in currentUnlock is what tells the two apart.
    unlocks.ui.Click({0.0f, -200.0f});
    RunSeconds(0.3f);
    EXPECT_TRUE(unlocks.page->Find("UnlockWeapon")->IsActiveSelf());
    EXPECT_EQ(unlocks.script->currentUnlock, "Trophy_Gold");
}

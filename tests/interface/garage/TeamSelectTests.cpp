/*
 * Checks that the team page opens with a gap in the team, refuses slots that hold no car and
 * passes a chosen car on to the vehicle page. The team lives in the shared array
 * Vehicles::teamVehicles, which MakeTeam fills before the page is shown. A click sets
 * Vehicles::currentVehicle and Interface::teamMember at once, while the vehicle page follows after
 * the fade. Slots are numbered from 1, the array from 0.
 */
#include "../BakedPages.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiImage.h"
#include "interface/Interface.h"
#include "interface/MenuPageComponents.h"
#include "interface/garage/TeamSelectPanelScript.h"
#include "support/TestSupport.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// A team whose second place a damaged profile left empty.
void MakeTeam() {
    for (int slot = 1; slot <= Vehicles::teamSize; ++slot) {
        if (slot == 2) {
            // The entry is cleared explicitly because the array is shared and may still hold a
            // car.
            Vehicles::teamVehicles[1] = nullptr;
            continue;
        }
        const Handle<VehicleScript> member =
            SceneObject::Create("Team" + std::to_string(slot))->Add<VehicleScript>();
        member->data.key = "A7";
        member->data.isTeamMember = true;
        member->data.teamPosition = slot;
        Vehicles::teamVehicles[static_cast<std::size_t>(slot - 1)] = member;
    }
}

struct TeamPage {
    TeamPage() : ui({"Bars", "Progress", "VehicleSelect"}) {
        MakeTeam();
        page = SceneObject::Create("TeamSelect", ui.canvasObject.Get());
        // The page stays hidden until ShowTeamSelect opens it, and the script is added last, when
        // the icon objects it works with exist.
        page->SetActive(false);
        for (int slot = 1; slot <= Vehicles::teamSize; ++slot) {
            SceneObject::Create("TeamSelectSlot" + std::to_string(slot) + "Icon", page.Get())->Add<UiImage>();
        }
        script = page->Add<TeamSelectPanelScript>();
    }

    InterfaceFixture ui;
    Handle<SceneObject> page;
    Handle<TeamSelectPanelScript> script;
};

}  // namespace

TEST(TeamSelect, AnEmptyPlaceOpensWithoutAnIconAndCannotBeChosen) {
    TeamPage team;
    Interface::ShowTeamSelect();
    ASSERT_TRUE(Interface::IsPanelActive("TeamSelect"));
    EXPECT_TRUE(Interface::teamMode);
    EXPECT_FALSE(team.script->iconCars[1]->sprite);

    const Handle<VehicleScript> before = Vehicles::currentVehicle;
    team.script->OnTeamClick(2);
    // A team has four places, so 5 lies outside it, whereas 2 is a valid place without a car. Both
    // must be ignored.
    team.script->OnTeamClick(5);
    // A page change would come after the fade, so the panel is checked once that time has passed.
    RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
    EXPECT_EQ(Vehicles::currentVehicle, before);
    EXPECT_TRUE(Interface::IsPanelActive("TeamSelect"));
}

TEST(TeamSelect, ChoosingASlotEditsThatCarInVehicleSelect) {
    TeamPage team;
    Interface::ShowTeamSelect();
    team.script->OnTeamClick(3);
    EXPECT_EQ(Vehicles::currentVehicle, Vehicles::teamVehicles[2]);
    EXPECT_EQ(Interface::teamMember, 3);
    RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
    EXPECT_TRUE(Interface::IsPanelActive("VehicleSelect"));
    EXPECT_TRUE(Interface::teamMode);
}

TEST(TeamSelect, TheBakedSlotsAnswerAClickOnTheirDrawnPlaceAtEachScreenShape) {
    BakedPage team("TeamSelect", {"Bars", "Progress", "VehicleSelect"});
    MakeTeam();
    for (const ScreenShape& s : screenShapes) {
        SCOPED_TRACE(s.width);
        Screen::SetResolution(s.width, s.height, false);
        // The previous pass ended on the vehicle page; this brings the team page back for the next
        // shape.
        Interface::ShowTeamSelect();
        RunFrames(2);
        BakedPage::Save(Graphics::CaptureScreen(), fmt::format("TeamSelect-{}x{}", s.width, s.height));
        team.ClickAt("TeamSelectSlot4Btn");
        EXPECT_EQ(Vehicles::currentVehicle, Vehicles::teamVehicles[3]);
        EXPECT_EQ(Interface::teamMember, 4);
        RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
        EXPECT_TRUE(Interface::IsPanelActive("VehicleSelect"));
    }
}

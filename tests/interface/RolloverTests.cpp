#include "InterfaceFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "engine/ui/events/EventTrigger.h"
#include "interface/buttons/RolloverEffects.h"
#include "support/TestSupport.h"

TEST(Rollovers, AButtonThatIsNotInteractableNeverLightsUp) {
    InterfaceFixture ui;
    const Handle<SceneObject> page = ui.AddPage("Main");
    const Handle<SceneObject> button = ui.AddButton(*page, "StartBtn", {0.0f, 0.0f});
    const Handle<UiText> text = button->Add<UiText>();
    const Asset<Material> normal = MakeAsset<Material>(), hover = MakeAsset<Material>(),
                          off = MakeAsset<Material>();
    text->material = normal;
    button->Add<EventTrigger>();
    button->Get<Button>()->interactable = false;
    const Handle<GradientTextRolloverEffect> effect = button->Add<GradientTextRolloverEffect>();
    effect->rolloverMaterial = hover;
    effect->disabledMaterial = off;
    page->SetActive(true);

    ui.MoveMouse({300.0f, 300.0f});
    ui.MoveMouse({0.0f, 0.0f});
    EXPECT_EQ(text->material, normal);
    ui.MoveMouse({300.0f, 300.0f});

    button->Get<Button>()->interactable = true;
    RunFrames(1);
    EXPECT_EQ(text->material, normal);
    ui.MoveMouse({0.0f, 0.0f});
    EXPECT_EQ(text->material, hover);
    ui.MoveMouse({300.0f, 300.0f});
    EXPECT_EQ(text->material, normal);

    button->Get<Button>()->interactable = false;
    RunFrames(1);
    EXPECT_EQ(text->material, off);
}

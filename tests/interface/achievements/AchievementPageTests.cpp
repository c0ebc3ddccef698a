#include "../InterfaceFixture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/KLocalization.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/achievements/AchievementPanelScript.h"
#include "interface/tweens/KTweenKinds.h"
#include "support/TestSupport.h"

namespace {

template <class T>
Handle<T> AddScriptPage(InterfaceFixture& aFixture, const char* aName) {
    const Handle<SceneObject> page = SceneObject::Create(aName, aFixture.canvasObject.Get());
    page->SetActive(false);
    return page->Add<T>();
}

Handle<UiText> AddText(SceneObject& aParent, const std::string& aName) {
    return SceneObject::Create(aName, &aParent)->Add<UiText>();
}

}  // namespace

TEST(AchievementPopUp, ASecondAchievementTakesOverTheBarAndItsFourSeconds) {
    InterfaceFixture ui;
    const Handle<AchievementPanelScript> popUp = AddScriptPage<AchievementPanelScript>(ui, "Achievement");
    const Handle<SceneObject> bar = SceneObject::Create("AchievementBar", &popUp->Object());
    const Handle<UiText> header = AddText(*bar, "AchievementHeaderText");
    const Handle<UiText> description = AddText(*bar, "AchievementDescriptionText");
    const Handle<KTweenPosition> slide = bar->Add<KTweenPosition>();
    slide->duration = 0.5f;

    Interface::SetPanelActive("Achievement", true);
    popUp->ShowAchievement(3);
    EXPECT_EQ(header->text, KLocalization::Get("AchievementsHeader3Text"));
    RunFrames(120);  // two seconds
    popUp->ShowAchievement(7);
    EXPECT_EQ(header->text, KLocalization::Get("AchievementsHeader7Text"));
    EXPECT_EQ(description->text, KLocalization::Get("AchievementsDescription7Text"));
    EXPECT_TRUE(slide->IsEnabled());
    RunFrames(210);  // three and a half seconds after the second
    EXPECT_TRUE(popUp->Object().IsActiveSelf());
    RunFrames(60);
    EXPECT_FALSE(popUp->Object().IsActiveSelf());
}

TEST(AchievementsPage, ShowsEachRowsProgressAndLightsTheCupsOfTheCompletedOnes) {
    InterfaceFixture ui({"Main", "Bars", "Confirmation"});
    const Handle<AchievementsPanelScript> page = AddScriptPage<AchievementsPanelScript>(ui, "Achievements");
    std::vector<Handle<UiText>> texts;
    std::vector<Handle<UiImage>> cups;
    for (int row = 1; row <= AchievementsPanelScript::rowCount; ++row) {
        const Handle<SceneObject> background =
            SceneObject::Create("AchievementsBg" + std::to_string(row), &page->Object());
        texts.push_back(AddText(*background, "AchievementsStatus" + std::to_string(row) + "Text"));
        texts.back()->text = "untouched";
        cups.push_back(SceneObject::Create("AchievementsCupIcon" + std::to_string(row), background.Get())
                           ->Add<UiImage>());
    }
    // A profile with only two entries leaves the other ten rows as they were.
    auto& list = User::achievements.achievementsList;
    list.assign(2, AchievementData{});
    list[0].progress = 0;
    list[0].limit = 5;
    list[1].progress = 10;
    list[1].limit = 10;
    list[1].completed = true;

    Interface::ShowAchievements();
    EXPECT_EQ(texts[0]->text, KLocalization::Get("AchievementsStatus1Text") + " 0/5");
    EXPECT_EQ(texts[1]->text, KLocalization::Get("AchievementsStatus2Text") + " 10/10");
    EXPECT_EQ(texts[2]->text, "untouched");
    ASSERT_TRUE(Interface::menuSharedSprites);
    EXPECT_EQ(cups[0]->sprite, Interface::menuSharedSprites->Find("ResourceIconCupLocked"));
    EXPECT_EQ(cups[1]->sprite, Interface::menuSharedSprites->Find("ResourceIconCup"));
    EXPECT_TRUE(cups[1]->sprite);
}

TEST(AchievementsPage, ResetClosesThePageBeforeTheFadeAndAsksForConfirmation) {
    InterfaceFixture ui({"Main", "Bars", "Confirmation"});
    const Handle<SceneObject> fade = SceneObject::Create("QuitOut", ui.canvasObject->Find("Fade").Get());
    fade->SetActive(false);
    fade->Add<KTweenAlpha>()->duration = InterfaceFixture::fadeSeconds;
    const Handle<AchievementsPanelScript> page = AddScriptPage<AchievementsPanelScript>(ui, "Achievements");
    Interface::ShowAchievements();

    page->OnButton("AchievementsResetBtnText");
    EXPECT_FALSE(Interface::IsPanelActive("Achievements"));
    EXPECT_FALSE(Interface::IsPanelActive("Confirmation"));
    RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
    EXPECT_TRUE(Interface::IsPanelActive("Confirmation"));

    Interface::ShowAchievements();
    page->OnButton("AchievementsBackBtnText");
    RunSeconds(InterfaceFixture::fadeSeconds + 0.2f);
    EXPECT_TRUE(Interface::IsPanelActive("Main"));
}

/*
 * Checks the cinematic page's skip button when no intro is left to skip, and the target line that
 * PrestigeTarget builds from a challenge and a time text.
 */
#include "InterfaceFixture.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/TrackIntro.h"
#include "foundation/KLocalization.h"
#include "interface/Interface.h"
#include "interface/intro/CinematicPanelScript.h"
#include "support/TestSupport.h"

// The skip button's fade ended by calling the intro, which may have run out or been ended by its own key
// while the fade covered the screen.
TEST(TrackIntroOverlay, SkippingWhenTheIntroHasAlreadyEndedDoesNothing) {
    InterfaceFixture ui;
    const Handle<SceneObject> page = SceneObject::Create("Cinematic", ui.canvasObject.Get());
    page->SetActive(false);
    page->Add<CinematicPanelScript>();
    Interface::SetPanelActive("Cinematic", true);
    // The case under test needs no live intro; the button's fade must still run out and hide
    // itself within the second below.
    ASSERT_FALSE(TrackIntro::instance);
    page->Get<CinematicPanelScript>()->OnButton("CinematicSkipBtn");
    RunSeconds(1.0f);
    EXPECT_FALSE(ui.canvasObject->Find("Fade")->IsActiveSelf());
}

TEST(TrackIntroOverlay, ThePrestigeLineAddsOnlyTheSpacesAroundTheCount) {
    InterfaceFixture ui;
    // The expected lines are English, so the language is chosen before the texts are loaded.
    KLocalization::SetLanguage("English (US)");
    KLocalization::Load();
    ChallengeData challenge;
    challenge.challengeType = ChallengeTypes::Team;
    challenge.takeDowns = 10;
    EXPECT_EQ(CinematicPanelScript::PrestigeTarget(challenge, "01'05\"500"),
              "SCORE 10 TAKEDOWNS UNDER 01'05\"500");
    // The count of 10 is still set, but this type leaves it out of its line.
    challenge.challengeType = ChallengeTypes::Credits;
    EXPECT_EQ(CinematicPanelScript::PrestigeTarget(challenge, "T"), "DESTROY CRUSHER UNDER T");
    challenge.challengeType = ChallengeTypes::Menu;
    EXPECT_EQ(CinematicPanelScript::PrestigeTarget(challenge, "T"), "");
}

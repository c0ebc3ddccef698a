/*
 * Drives the pop-up for one achievement and the page that lists them all. The pop-up fills its bar
 * with texts, restarts the bar's tweens and sets a delayed call that hides it again. The list page
 * matches profile entries to scene rows by number when it opens, then leads back to the main menu
 * or on to the confirmation through OnButton.
 */
#include "interface/achievements/AchievementPanelScript.h"

#include <fmt/format.h>

#include "challenges/Achievements.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/KLocalization.h"
#include "foundation/User.h"
#include "interface/Interface.h"

namespace {

// A missing object or one without a UiText is passed over, so a page may leave out any of its
// labels.
void SetText(const Handle<SceneObject>& anObject, std::string aText) {
    if (!anObject) return;
    if (const Handle<UiText> text = anObject->Get<UiText>()) text->text = std::move(aText);
}

}  // namespace

void AchievementPanelScript::ShowAchievement(int anAchievementIndex) {
    // Drops the hide that an earlier achievement left pending. With one shown at 0 s and another
    // at 3 s, the bar goes at 7 s; without this line the first call would hide it at 4 s.
    CancelCalls("HideAchievement");
    bar = Object().Find("AchievementBar");
    header = Object().Find("AchievementBar/AchievementHeaderText");
    description = Object().Find("AchievementBar/AchievementDescriptionText");
    SetText(header, KLocalization::Get(fmt::format("AchievementsHeader{}Text", anAchievementIndex)));
    SetText(description,
            KLocalization::Get(fmt::format("AchievementsDescription{}Text", anAchievementIndex)));
    if (bar) Interface::PlayKTweens(*bar);
    Audio::PlaySFX("Interface/Achievement");
    CallAfter(shownSeconds, "HideAchievement", [this] { HideAchievement(); });
}

void AchievementPanelScript::HideAchievement() {
    // This turns off the page's whole object, not just the bar.
    Object().SetActive(false);
}

void AchievementsPanelScript::InitializeSpecific() {
    UpdateAllAchievements();
    Achievements::GetSetCheckAllCompletedAchievements();
}

void AchievementsPanelScript::UpdateAllAchievements() {
    const std::vector<AchievementData>& list = User::achievements.achievementsList;
    // Rows count from 1 because the scene's object names and the text keys do, while the list
    // counts from 0: row 12 reads entry 11.
    for (int row = 1; row <= rowCount; ++row) {
        // A profile with fewer entries leaves the rest of the rows as they stand.
        if (row > static_cast<int>(list.size())) break;
        const AchievementData& entry = list[static_cast<std::size_t>(row - 1)];
        const Handle<SceneObject> background = Object().Find(fmt::format("AchievementsBg{}", row));
        if (!background) continue;
        // The same string serves as text key and object name. A label "Wins" with progress 3 and
        // limit 10 reads "Wins 3/10".
        const std::string label = KLocalization::Get(fmt::format("AchievementsStatus{}Text", row));
        SetText(background->Find(fmt::format("AchievementsStatus{}Text", row)),
                fmt::format("{} {}/{}", label, entry.progress, entry.limit));
        // The count alone cannot tell the three kinds of win apart, so each row also says what it asks.
        SetText(background->Find(fmt::format("AchievementsDescription{}Text", row)),
                KLocalization::Get(fmt::format("AchievementsDescription{}Text", row)));
        const Handle<SceneObject> cup = background->Find(fmt::format("AchievementsCupIcon{}", row));
        const Handle<UiImage> image = cup ? cup->Get<UiImage>() : nullptr;
        // While the shared sprites are absent, the cup keeps the sprite it has.
        if (image && Interface::menuSharedSprites) {
            image->sprite = Interface::menuSharedSprites->Find(entry.completed ? "ResourceIconCup"
                                                                               : "ResourceIconCupLocked");
        }
    }
}

void AchievementsPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[AchievementsPanelScript] OnButton(). Button was {}", aButtonName);
    // These are the names of the button objects, as PanelScript::SetButtons passes them on, so
    // renaming an object in the scene breaks its branch.
    if (aButtonName == "AchievementsBackBtnText") {
        Interface::Fade("DefaultIn", [] { Interface::ShowMainMenu(); });
    } else if (aButtonName == "AchievementsResetBtnText") {
        Interface::CloseAll();
        Interface::Fade("QuitOut", [] { Interface::ShowConfirmation(); });
    }
    // Reached for every button name, including one that neither branch knows.
    Audio::PlaySFX("Interface/Back");
}

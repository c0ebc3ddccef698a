/*
 * Turns a message's name into header and message texts and shows one or both of them. InitView
 * switches both parts on, asks TextsFor for the words, writes them and then hides the part that
 * the message does not use.
 */
#include "interface/status/StatusView.h"

#include <fmt/format.h>

#include "challenges/Challenges.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"

namespace {

// A hidden part may still be written: Cash sets "TAKEDOWN!" but shows only its header.
enum class Shown { Both, HeaderOnly, MessageOnly };

struct Texts {
    std::string header;
    std::string message;  // empty keeps the text that is there
    Shown shown = Shown::Both;
};

// Names must match exactly; an unknown one returns false and leaves aTexts alone. Two texts carry
// a number: 50 XP gives "+50XP", and TeamIntro takes its count from the current challenge, not
// from the status.
bool TextsFor(const StatusData& aStatus, Texts& aTexts) {
    const std::string& name = aStatus.name;
    if (name == "HiddenPackage")
        aTexts = {"HIDDEN PACKAGE", "FOUND!"};
    else if (name == "Cash")
        aTexts = {"+$1,000", "TAKEDOWN!", Shown::HeaderOnly};
    else if (name == "Nitro")
        aTexts = {"INSTANT NITRO!", "", Shown::HeaderOnly};
    else if (name == "Horse")
        aTexts = {"HORSEY!", "HIIIIII!"};
    else if (name == "TakeDown")
        aTexts = {"TAKEDOWN!", fmt::format("+{}XP", aStatus.xp)};
    else if (name == "TeamIntro")
        aTexts = {"REMEMBER", fmt::format("{} TAKEDOWNS", Challenges::currentChallengeData.takeDowns)};
    else if (name == "Reverse")
        aTexts = {"WARNING", "REVERSE!"};
    else if (name == "Repair")
        aTexts = {"VEHICLE REPAIRED!", "", Shown::HeaderOnly};
    else if (name == "Jester")
        aTexts = {"FINAL PACKAGE!", "JOKER RC UNLOCKED!"};
    else if (name == "WeaponsArmed")
        aTexts = {"WEAPONS", "ARMED!"};
    else if (name == "NextLap")
        aTexts = {"NEXT", "NEXT LAP!", Shown::MessageOnly};
    else if (name == "SpecialAvailable")
        aTexts = {"SPECIAL WEAPON", "READY!"};
    else if (name == "BattleIntro")
        aTexts = {"REMEMBER", "FINISH FIRST"};
    else if (name == "FinalLap")
        aTexts = {"ONE MORE", "FINAL LAP!"};
    else if (name == "Ammo")
        aTexts = {"FULL AMMO!", "", Shown::HeaderOnly};
    else if (name == "BossIntro")
        aTexts = {"REMEMBER", "DESTROY BOSS"};
    else
        return false;
    return true;
}

}  // namespace

void StatusView::InitView(const StatusData& aStatusData) {
    // An earlier message may have hidden one of the parts, so both come back first, even for an
    // unknown name.
    if (headerView) headerView->SetActive(true);
    if (messageView) messageView->SetActive(true);
    Texts texts;
    if (!TextsFor(aStatusData, texts)) return;
    if (textHeader) textHeader->text = texts.header;
    // The messages with an empty text show only their header, so the old text kept here stays out
    // of sight.
    if (textMessage && !texts.message.empty()) textMessage->text = texts.message;
    if (texts.shown == Shown::HeaderOnly && messageView) messageView->SetActive(false);
    if (texts.shown == Shown::MessageOnly && headerView) headerView->SetActive(false);
}

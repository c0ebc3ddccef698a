/*
 * Puts a title and an explanation on the notice page. A PreferenceTrouble first goes through
 * WordsFor, and the result is passed to the Show that takes plain strings, so both ways end in the
 * same code. Neither Show opens the page; OnNoticeOkClick closes it.
 */
#include "interface/small/NoticePanelScript.h"

#include <fmt/format.h>

#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "interface/Interface.h"

namespace {

struct Words {
    std::string title, detail;
};

// The kind picks the text, and the trouble's own fields fill the gaps: the folder for ReadOnly,
// the detail and the folder for Damaged.
Words WordsFor(const PreferenceTrouble& aTrouble) {
    using Kind = PreferenceTrouble::Kind;
    switch (aTrouble.kind) {
        case Kind::DiskFull:
            return {"PROGRESS NOT SAVED",
                    "The disk is full. Your earlier progress is safe; free some space and the next save will "
                    "keep everything."};
        case Kind::ReadOnly:
            return {"PROGRESS NOT SAVED",
                    fmt::format(
                        "The save folder cannot be written to, so progress made now is lost when the game "
                        "ends. Your earlier progress is safe in {}.",
                        aTrouble.folder)};
        case Kind::InUse:
            return {"ALREADY RUNNING",
                    "Another copy of Gristmoor is using your records. Nothing you do in this one is saved; "
                    "close one of them."};
        case Kind::Damaged:
            return {"RECORDS DAMAGED",
                    fmt::format("Some saved records could not be read. They were kept unchanged as {} in {}.",
                                aTrouble.detail, aTrouble.folder)};
        // These kinds leave the switch for the general text below, which gives the detail as the
        // reason in brackets.
        case Kind::Unsaved:
        case Kind::None: break;
    }
    return {"PROGRESS NOT SAVED",
            fmt::format("Saving failed ({}). Your earlier progress is safe.", aTrouble.detail)};
}

}  // namespace

void NoticePanelScript::Show(const std::string& aTitle, const std::string& aDetail) {
    // A text that is not bound is skipped, but the sound still plays.
    if (titleText) titleText->text = aTitle;
    if (detailText) detailText->text = aDetail;
    Audio::PlaySFX("Interface/CannotSelect");
}

void NoticePanelScript::Show(const PreferenceTrouble& aTrouble) {
    const Words words = WordsFor(aTrouble);
    Show(words.title, words.detail);
}

void NoticePanelScript::OnNoticeOkClick() {
    Interface::SetPanelActive("Notice", false);
    Audio::PlaySFX("Interface/Select");
}

/*
 * Wires a page's buttons when it is enabled, runs its opening sequence and unhooks the buttons
 * when it is disabled. Initialize collects the buttons and calls the page's own hook before the
 * sequence starts, so a sequence can count on both. Whichever way the opening goes, the base ends
 * it in SkipSequence, which records that the sequence has run. The skip latch is set by the frame
 * step and cuts short WaitForSecondsSkippable.
 */
#include "interface/PanelScript.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeName.h"
#include "engine/ui/Button.h"
#include "foundation/kInput.h"
#include "interface/InputTriggerScript.h"
#include "interface/buttons/ButtonRolloverSFX.h"

namespace {

// The key that each tag list stands for, in the order in which names are tested.
struct TagList {
    const char* listName;
    const char* key;
    // A pointer to member lets one static table serve every page while each page keeps its own
    // tags.
    std::vector<std::string> PanelScript::*tags;
};

}  // namespace

void PanelScript::OnEnable() {
    Log::Info("[{}] OnEnable().", TypeName(typeid(*this)));
    Initialize();
    sequenceInProgress = false;
    // With sequenceRunOnce set, the first opening plays the sequence and later ones skip it. The
    // record is made in SkipSequence, so an override that leaves out the base call would replay
    // the sequence each time.
    if (sequenceRanOnce && sequenceRunOnce) {
        SkipSequence();
    } else {
        StartSequence();
    }
}

void PanelScript::OnDisable() {
    ShutDown();
}

void PanelScript::OnFrame() {
    // Once set, the latch holds until the next Initialize, so a wait that starts after the key
    // press ends at once too.
    if (!skip) skip = sequenceSkippable && kInput::UISkipButtonUp;
}

void PanelScript::Initialize() {
    skip = false;
    buttons = Object().GetAllInChildren<Button>(SceneObject::Search::IncludeInactive);
    SetButtons();
    InitializeSpecific();
}

void PanelScript::ShutDown() {
    ClearButtons();
    ShutDownSpecific();
}

void PanelScript::StartSequence() {
    StartRoutine(Sequence(), "Sequence");
}

Routine PanelScript::Sequence() {
    co_await RealSeconds(0.01667f);
    SkipSequence();
}

void PanelScript::SkipSequence() {
    sequenceInProgress = false;
    sequenceRanOnce = true;
}

Routine PanelScript::WaitForSecondsSkippable(float aDelaySeconds) {
    const float end = Time::Real() + aDelaySeconds;
    while (Time::Real() < end && !skip) co_await NextFrame();
}

void PanelScript::SkipSequenceOnSubmit() {
    // The base never sets sequenceInProgress to true, so this acts only for a page whose own
    // sequence does.
    if (sequenceSkippable && sequenceInProgress && Input::SystemPlayer().Held("Submit")) SkipSequence();
}

void PanelScript::LogButton(const std::string& aButtonName) const {
    Log::Info("[{}] OnButton(). Button was {}", TypeName(typeid(*this)), aButtonName);
}

void PanelScript::LogSequence() const {
    Log::Info("[{}] Sequence().", TypeName(typeid(*this)));
}

void PanelScript::SetButtons() {
    for (const Handle<Button>& button : buttons) {
        // The listener holds a handle and a copy of the name, so a click after the page is gone
        // does nothing, and a later renaming does not change what OnButton receives.
        const Handle<PanelScript> self = this;
        button->onClick.AddListener([self, name = button->Object().Name()] {
            if (self) self->OnButton(name);
        });
        AddInputTrigger(*button);
        button->Object().GetOrAdd<ButtonRolloverSFX>();
    }
}

void PanelScript::AddInputTrigger(Button& aButton) {
    SceneObject& object = aButton.Object();
    // The triggers outlive the page's closing, so this keeps a reopened page from adding them
    // again.
    if (object.Get<InputTriggerScript>()) return;
    static const TagList lists[] = {{"submitButtons", "submit", &PanelScript::submitButtons},
                                    {"cancelButtons", "cancel", &PanelScript::cancelButtons},
                                    {"buyButtons", "buy", &PanelScript::buyButtons},
                                    {"customizeButtons", "customize", &PanelScript::customizeButtons},
                                    {"previousButtons", "selectLeft", &PanelScript::previousButtons},
                                    {"nextButtons", "selectRight", &PanelScript::nextButtons}};
    for (const TagList& list : lists) {
        for (const std::string& tag : this->*list.tags) {
            // The tag may stand anywhere in the name, and case counts. "AchievementsBackBtnText"
            // contains "BackBtn" and gets the key "cancel", while "AchievementsResetBtnText"
            // contains none of the default tags and gets no key.
            if (object.Name().find(tag) == std::string::npos) continue;
            Log::Info("Found a tag in {} for {}, namely: {}", list.listName, object.Name(), tag);
            const Handle<InputTriggerScript> trigger = object.Add<InputTriggerScript>();
            trigger->panelScript = this;
            trigger->key = list.key;
        }
    }
}

// Undoes SetButtons at closing. Otherwise each opening would add one more listener, and a click
// would call OnButton several times.
void PanelScript::ClearButtons() {
    for (const Handle<Button>& button : buttons) {
        if (button) button->onClick.RemoveListeners();
    }
}

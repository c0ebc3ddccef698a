#pragma once

#include <string>

#include "engine/platform/PreferenceTrouble.h"
#include "engine/scene/Behaviour.h"

class UiText;

// The page "Notice": tells the player in plain words what went wrong, such as a problem with the saved
// records and whether the earlier progress is safe. Closing all pages leaves it open; its own button closes
// it.
class NoticePanelScript final : public Behaviour {
public:
    void Show(const std::string& aTitle, const std::string& aDetail);
    void Show(const PreferenceTrouble& aTrouble);
    void OnNoticeOkClick();

    Handle<UiText> titleText, detailText;
    FIELDS(NoticePanelScript, titleText, detailText)
};

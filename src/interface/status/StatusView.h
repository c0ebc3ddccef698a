#pragma once

#include "engine/scene/Component.h"
#include "interface/status/StatusData.h"

class InterfaceScript;
class UiText;

// Writes a status message onto the page "Status". The texts come from the message's name, not from the data
// entry; a name that it does not know leaves the texts as they were.
class StatusView final : public Component {
public:
    void InitView(const StatusData& aStatusData);

    Handle<UiText> textHeader, textMessage;
    Handle<SceneObject> headerView, messageView;
    Handle<InterfaceScript> controller;
    FIELDS(StatusView, textHeader, textMessage, headerView, messageView, controller)
};

#pragma once

#include <string>

#include "engine/scene/Component.h"

// Shows one child of its object at a time. In the running game every enabling hides all of them, so a
// container page such as "GameModes" never opens with the child that a previous challenge left on.
class PanelViewer final : public Component {
public:
    void ShowCurrentPanel();

    std::string currentPanel = "All";  // "All", "None" or a child's name; the running game starts from "None"
    FIELDS(PanelViewer, currentPanel)

private:
    void OnEnable() override;
};

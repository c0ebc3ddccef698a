/*
 * Matches direct children against one exact name, so "None" hides them all as long as no child
 * bears that name.
 */
#include "interface/buttons/PanelViewer.h"

#include "engine/scene/SceneObject.h"

void PanelViewer::OnEnable() {
    currentPanel = "None";
    ShowCurrentPanel();
}

void PanelViewer::ShowCurrentPanel() {
    if (!Object().IsActiveSelf()) Object().SetActive(true);
    for (const Handle<SceneObject>& child : Object().Children()) {
        child->SetActive(currentPanel == "All" || child->Name() == currentPanel);
    }
}

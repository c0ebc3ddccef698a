/*
 * Hooks Input::BeginFrame into the frame's input stage and loads the action map.
 */
#include "engine/input/InputModule.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Resources.h"

void InstallInput() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;

    Frame::Attach(Frame::Stage::Input, Input::BeginFrame);
}

void LoadInputMap() {
    const auto file = Resources::Load<TextFile>("InputMap");
    if (!file) Raise("InputMap.json is missing from {}", Resources::Root().string());
    // Parsing finishes before SetMap is called, so a malformed file leaves the current map in
    // place.
    Input::SetMap(InputMap::Parse(file->text));
}

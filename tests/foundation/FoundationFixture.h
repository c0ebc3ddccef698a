#pragma once

#include <string>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Engine.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "support/TestSupport.h"

// The engine on the baked content, with the player's files in a scratch folder and the thresholds of the
// first three levels the data gives: 0, 1000 and 3000, then 2000 more for each level.
class FoundationTest : public testing::Test {
protected:
    FoundationTest() {
        Application::SetDataFolder(folder.Path());
        Engine::Install(ContentFolder());
        Game::details.version = "1.2.3";
        Data::levels = {0, 1000};
        for (int level = 3; level <= Data::levelCount; ++level)
            Data::levels.push_back((level - 2) * 2000 + 1000);
    }

    // What the store holds on the disk under the key, as a second run of the game would find it.
    std::string StoredOnDisk(std::string_view aKey) {
        Preferences::Close();
        return Preferences::GetString(aKey);
    }

    ScratchFolder folder;
    LogCapture log;
};

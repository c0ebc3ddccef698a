/*
 * Checks how screenshots are named and where they are saved, using a fixed calendar and a scratch
 * data folder.
 */
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "foundation/Game.h"
#include "support/TestSupport.h"
#include "vehicles/cameras/Cameras.h"

TEST(CameraScreenShots, NameTheBuildAndTheMomentWithoutApostrophes) {
    Game::details.name = "Grist'moor's Revenge";
    // Day and month differ, so swapping them in the name would show; the single digits prove the
    // padding.
    Time::SetCalendar([] { return LocalDateTime{2026, 3, 5, 7, 8, 9}; });
    EXPECT_EQ(Cameras::ScreenShotName(), "Gristmoors Revenge 05-03-2026 07-08_09.png");
}

TEST(CameraScreenShots, MakeTheirFolderAndSayWhenTheyCannot) {
    const ScratchFolder scratch;
    Application::SetDataFolder(scratch.Path());
    Cameras::SaveScreenShot();
    EXPECT_TRUE(std::filesystem::is_directory(scratch.Path() / "ScreenShots"));

    // A file where the folder should be: the picture cannot be kept, and the log says so.
    scratch.Write("Blocked", "");
    Application::SetDataFolder(scratch.Path() / "Blocked");
    // Capturing starts before the save, so that its message is caught.
    const LogCapture log;
    Cameras::SaveScreenShot();
    EXPECT_TRUE(log.Has("No screenshot"));
    Faults::Take();
}

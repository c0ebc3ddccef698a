// Screenshots of the play, for the developers and for the store's pages.
#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "foundation/Game.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/Cameras.h"

std::string Cameras::ScreenShotName() {
    std::string name = Game::details.name;
    std::erase(name, '\'');
    const LocalDateTime now = Time::LocalNow();
    return fmt::format("{} {:02}-{:02}-{:04} {:02}-{:02}_{:02}.png", name, now.day, now.month, now.year,
                       now.hour, now.minute, now.second);
}

void Cameras::SaveScreenShot() {
    const std::filesystem::path folder = Application::DataFolder() / "ScreenShots";
    Utils::CheckAndCreateDirectory(folder.string());
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("[Cameras] SaveScreenShot(). No screenshot: there is no folder {}", folder.string());
        return;
    }
    int scale = 1;
    if (Input::Held(Key::Digit2)) {
        scale = 2;
    } else if (Input::Held(Key::Digit3)) {
        scale = 3;
    } else if (Input::Held(Key::Digit4)) {
        scale = 4;
    }
    // The engine writes it once this frame is drawn, and logs a failed write.
    Graphics::SaveScreenshot(folder / ScreenShotName(), scale);
}

/*
 * Turns the command line into Options and runs the game from them. main parses and checks the
 * options, then Play applies them, finds the baked content, installs the game on it, opens the
 * window and the sound device and hands the first scene's load to the game loop. A malformed
 * command line ends with status 2 and an exception out of Play with status 1; otherwise the loop's
 * own status is returned.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>

#include "app/FrameLog.h"
#include "app/GameLoop.h"
#include "app/Wiring.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

namespace {

constexpr std::string_view startingScene = "Start";

// The defaults stand for options that were not given: an empty string or a ceiling of 0 leaves the
// matching setting alone.
struct Options {
    std::string dataFolder;
    std::string contentFolder;
    std::string window;
    std::string frameLog;
    int frameRateCeiling = 0;
    bool editor = false;
};

// Linux's link to the running binary gives its folder whatever the working directory is; if the
// link cannot be read, the working directory stands in for it.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

// The baked content beside the build's programs, or where an installation puts it, wherever the game is
// started from.
std::filesystem::path FindContent(const std::string& aGiven) {
    // A folder named by the player is final: without Project.json it raises an error, and the
    // default places below are not tried.
    if (!aGiven.empty()) {
        std::filesystem::path given = std::filesystem::absolute(aGiven);
        if (!std::filesystem::is_regular_file(given / "Project.json"))
            throw std::runtime_error(
                fmt::format("{} holds no baked content; give the folder that the build "
                            "bakes, such as build/content",
                            given.string()));
        return given;
    }
    const std::filesystem::path programs = ProgramFolder();
    // The first match wins. For a program in /opt/g/bin the order is /opt/g/content,
    // /opt/g/bin/content, /opt/g/share/gristmoor/content.
    for (const std::filesystem::path& candidate :
         {programs / "../content", programs / "content", programs / "../share/gristmoor/content"}) {
        if (std::filesystem::is_regular_file(candidate / "Project.json")) return candidate.lexically_normal();
    }
    throw std::runtime_error(
        fmt::format("no baked content beside {}; build it with ./play --build-only, or give "
                    "its folder with --content-dir",
                    programs.string()));
}

void Apply(const Options& anOptions) {
    Application::SetEditor(anOptions.editor);
    if (!anOptions.dataFolder.empty())
        Application::SetDataFolder(std::filesystem::absolute(anOptions.dataFolder));
    if (!anOptions.window.empty()) {
        // The result is used without a test because the check on --window in main has already
        // parsed the same text; anything else that fills Options must check it too.
        const Resolution size = *ParseSize(anOptions.window);
        Screen::SetResolution(size.width, size.height, false);
    }
    SetFrameRateCeiling(anOptions.frameRateCeiling);
    if (!anOptions.frameLog.empty()) StartFrameLog(anOptions.frameLog);
}

int Play(const Options& anOptions) {
    Apply(anOptions);
    InstallGame(FindContent(anOptions.contentFolder));
    Window::Open("Gristmoor");
    AudioOutput::OpenDevice();  // playing on without sound is fine
    // The loop runs frames while the scene loads, and quits with status 1 if the load reports an
    // error.
    const int status = RunGameLoop(Scene::Load(startingScene));
    Window::Close();
    AudioOutput::Close();
    return status;
}

}  // namespace

int main(int aCount, char** anArguments) {
    CLI::App program("Gristmoor: vehicle combat on the rusting roads of the moor.", "gristmoor");
    program.set_version_flag("--version", fmt::format("gristmoor {}", GRISTMOOR_VERSION));
    Options options;
    program.add_option("--data-dir", options.dataFolder, "Keep the player's records in DIR/preferences.json")
        ->option_text("DIR");
    program.add_option("--content-dir", options.contentFolder, "Play the baked content in DIR")
        ->option_text("DIR");
    program.add_option("--window", options.window, "Open a window of this size, such as 1280x720")
        ->option_text("WxH")
        ->check([](const std::string& aText) {
            // CLI11 takes an empty string from a check as acceptance and any other text as the
            // error message.
            return ParseSize(aText) ? std::string() : "expected a size such as 1280x720, not " + aText;
        });
    program
        .add_option("--max-fps", options.frameRateCeiling,
                    "Draw at most N frames a second, below the frame-rate setting")
        ->option_text("N")
        ->check(CLI::Range(1, 1000));
    program
        .add_option("--frame-log", options.frameLog,
                    "Write the frame lengths and the car's place on the screen to FILE while driving")
        ->option_text("FILE");
    program.add_flag("--editor", options.editor,
                     "The developers' mode: cheat and debug keys on, no device report");
    try {
        program.parse(aCount, anArguments);
    } catch (const CLI::CallForHelp& help) {
        // Help and version requests also arrive as exceptions derived from ParseError, so their
        // handlers must stand before the general one, which would report them as mistakes.
        return program.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return program.exit(version);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "gristmoor: {}; see gristmoor --help\n", error.what());
        return 2;
    }

    try {
        return Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gristmoor: {}\n", error.what());
        return 1;
    }
}

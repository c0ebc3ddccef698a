#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The running program: what it runs on, where it keeps the player's files, and how it ends.
class Application {
public:
    enum class Platforms {
        MacEditor,
        MacPlayer,
        WindowsEditor,
        WindowsPlayer,
        LinuxEditor,
        LinuxPlayer,
        IPhonePlayer,
        AndroidPlayer,
        WebGLPlayer
    };

    static constexpr std::string_view identifier = "gristmoor";

    static Platforms Platform() { return editor ? Platforms::LinuxEditor : Platforms::LinuxPlayer; }

    // The developers' mode, which --editor turns on.
    static bool IsEditor() { return editor; }
    static void SetEditor(bool anEditor) { editor = anEditor; }

    // Holds the preference store, screenshots and service files: $XDG_DATA_HOME/gristmoor unless another
    // folder was set. Set it before the first preference is read. It may not exist yet.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(const std::filesystem::path& aFolder);

    // Whether frames go on while the window has no focus.
    static inline bool runInBackground = false;

    // Asks the frame loop to stop after this frame. A failure status is never replaced by a later request.
    static void Quit(int anExitCode = 0);
    static bool QuitRequested() { return quitRequested; }
    static int ExitCode() { return exitCode; }
    // Takes back a request to stop without a failure, for a host that starts the game over in the same
    // process as a player would start it again. A failure status stays.
    static void StartAgain() {
        if (exitCode == 0) quitRequested = false;
    }

    // Hands the address to the desktop's opener, without a shell and without waiting for it. False when the
    // text is not a URL or there is no opener.
    static bool OpenUrl(const std::string& anUrl);

private:
    static inline bool editor = false;
    static inline bool quitRequested = false;
    static inline int exitCode = 0;
};

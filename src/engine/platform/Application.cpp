/*
 * Finds the folder for the program's data, records a request to quit, and hands URLs to the
 * desktop's opener. A folder given to SetDataFolder wins over the environment and is used as it
 * is, while the default has the identifier added. OpenUrl does not wait for the opener to finish,
 * so true means only that it was started.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"

namespace {

std::filesystem::path chosenDataFolder;

// Empty unless the variable holds an absolute path, as the desktop's base-directory rules ask.
std::filesystem::path FolderFromEnvironment(const char* aVariable) {
    const char* value = std::getenv(aVariable);
    return value && value[0] == '/' ? value : "";
}

// Without a scheme the opener would take the text for one of its options or for a local file.
bool HasScheme(std::string_view anUrl) {
    const std::size_t colon = anUrl.find(':');
    // Empty text has no colon, so the check ends before anUrl[0] is read.
    if (colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(anUrl[0]))) return false;
    return std::ranges::all_of(anUrl.substr(0, colon), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

std::filesystem::path Application::DataFolder() {
    if (!chosenDataFolder.empty()) return chosenDataFolder;
    const std::filesystem::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    return (dataHome.empty() ? FolderFromEnvironment("HOME") / ".local/share" : dataHome) / identifier;
}

void Application::SetDataFolder(const std::filesystem::path& aFolder) {
    chosenDataFolder = aFolder;
}

void Application::Quit(int anExitCode) {
    quitRequested = true;
    // The first code other than zero stays: Quit(3) followed by Quit(0) leaves 3.
    if (exitCode == 0) exitCode = anExitCode;
}

bool Application::OpenUrl(const std::string& anUrl) {
    if (!HasScheme(anUrl)) {
        Log::Warning("[Application] OpenUrl(). Not a URL: {}", anUrl);
        return false;
    }
    std::string opener = "xdg-open";
    std::string url = anUrl;
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    // The error number comes back as the result, not through errno.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("[Application] OpenUrl(). Cannot start {}: {}", opener,
                     std::generic_category().message(error));
        return false;
    }
    // A finished child that nobody waits for remains as a zombie, so a detached thread waits
    // without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

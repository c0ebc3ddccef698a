#include "playtest/Session.h"

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "app/Wiring.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "foundation/Settings.h"
#include "foundation/User.h"

namespace {

// A run told to stop ends as a closed window ends the game, with its report. The flag is ours, set before the
// window opens: the window's library then leaves the signals alone, and it would only queue them as events
// that a run which draws but never reads its window's events would not see.
volatile std::sig_atomic_t stopAsked = 0;

void AskToStop(int /*aSignal*/) {
    stopAsked = 1;
}

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

using Clock = std::chrono::steady_clock;

constexpr int startFrameLimit = 600;

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

// The lines that the game logs as errors on its ordinary way: a stored profile's daily challenges are
// checked against the day each time it is loaded.
bool IsRoutine(std::string_view aLine) {
    return aLine.starts_with("[User] CheckDailyChallenges().");
}

// The warnings with which the game carries on without something that its content should have had.
bool TellsOfMissingContent(Log::Level aLevel, std::string_view aLine) {
    if (aLevel != Log::Level::Warning) return false;
    // Asking whether a page is open is also how code learns that this screen has no such page.
    if (Contains(aLine, "IsPanelActive")) return false;
    constexpr std::string_view tellTales[] = {"could not f",    "Could not find",  "No such clip",
                                              "does not exist", "cannot be found", "Identical keys",
                                              "not found",      "NO HIT",          "was null",
                                              "Missing",        "null transform"};
    return std::ranges::any_of(tellTales, [&](std::string_view aTale) { return Contains(aLine, aTale); });
}

}  // namespace

std::filesystem::path MakeScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gristmoor-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder for the profile");
    return pattern;
}

std::filesystem::path FindContent() {
    for (const std::filesystem::path& candidate :
         {ProgramFolder() / "../content", std::filesystem::path(GRISTMOOR_CONTENT)}) {
        if (std::filesystem::is_regular_file(candidate / "Project.json")) return candidate.lexically_normal();
    }
    throw std::runtime_error("no baked content beside the program; build the content target first");
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // the kernel gives KiB
}

double ResidentMiB() {
    // The second field is the resident size in pages.
    std::ifstream file("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    if (!(file >> size >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double SecondsSinceLaunch() {
    // The start is the 22nd field, in clock ticks since the machine booted. The program's name, the second
    // field, is bracketed and may hold spaces, so the count starts after its closing bracket.
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0.0;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number < 22; ++number) fields >> field;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0.0;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

Session::Session(const Options& anOptions) {
    // No display and no sound card are needed; a caller that set its own drivers keeps them.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Information lines are many; PLAYTEST_VERBOSE=1 shows them too.
    const bool verbose = getenv("PLAYTEST_VERBOSE") != nullptr;
    Log::SetSink([this, verbose](Log::Level aLevel, std::string_view aLine) {
        if (aLevel == Log::Level::Error && !IsRoutine(aLine)) ++errorLines;
        if ((aLevel == Log::Level::Error && !IsRoutine(aLine)) || TellsOfMissingContent(aLevel, aLine))
            problems.emplace_back(aLine);
        if (verbose || aLevel != Log::Level::Info) fmt::print(stderr, "{}\n", aLine);
    });
    if (anOptions.dataFolder.empty()) {
        scratchFolder = MakeScratchFolder();
        Application::SetDataFolder(scratchFolder);
    } else {
        Application::SetDataFolder(std::filesystem::absolute(anOptions.dataFolder));
    }
    CatchStopSignals();
    Screen::SetResolution(anOptions.size.width, anOptions.size.height, false);
    Screen::targetFrameRate = -1;
    InstallGame(FindContent());
    if (anOptions.draws) {
        Window::Open("Gristmoor playtest");
        AudioOutput::OpenDevice();
    } else {
        Graphics::drawsEveryFrame = false;  // a screenshot opens a context, which must not then draw on
    }
    lowDetail = anOptions.lowDetail;
}

Session::~Session() {
    Scene::AnnounceQuit();
    Preferences::Close();
    Window::Close();
    AudioOutput::Close();
    Log::SetSink({});
    if (!scratchFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder, ignored);
    }
}

bool Session::Start() {
    Scene::Load("Start");
    for (int frame = 0; frame < startFrameLimit && !User::initialized; ++frame) Step(frameTime);
    // The game has read its settings by now, and set before that they would be lost.
    if (lowDetail) {
        Settings::graphics.SetShadowSetting(GraphicsData::Levels::Off);
        Settings::graphics.SetAmbientOcclusion(GraphicsData::Levels::Off);
        Settings::graphics.SetMotionBlur(GraphicsData::Levels::Off);
        Settings::graphics.SetImageEffectsSetting(GraphicsData::Levels::Off);
    }
    return User::initialized && !Application::QuitRequested();
}

void Session::Step(float aSeconds) {
    if (stopAsked) Application::Quit();
    const Clock::time_point start = Clock::now();
    Frame::Run(aSeconds);
    Graphics::Finish();  // a drawn frame takes until the device has finished it
    frameMilliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
    if (firstFrameSeconds == 0.0) firstFrameSeconds = SecondsSinceLaunch();
}

std::vector<std::string> Session::TakeProblems() {
    return std::exchange(problems, {});
}

int Session::Errors() const {
    return std::max(errorLines, Faults::Count());
}

std::vector<std::string> Session::MissingResources() const {
    // A first run finds no stored profile or settings and looks for defaults under data/, which may be
    // absent.
    std::vector<std::string> missing = Resources::Missing();
    std::erase_if(missing, [](const std::string& anAddress) { return anAddress.starts_with("data/"); });
    return missing;
}

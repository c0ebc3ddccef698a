/*
 * Helpers that step the engine by whole frames, compare vectors, and set up folders, a minimal
 * garage scene and log capture. ScratchFolder and LogCapture undo their work when destroyed, so a
 * test needs no cleanup of its own.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"

void RunFrames(int aCount, float aFrameTime) {
    for (int i = 0; i < aCount; ++i) Frame::Run(aFrameTime);
}

void RunSeconds(float aRealSeconds) {
    // Simulated time, not waiting: 0.5 seconds become 30 frames of 1/60.
    RunFrames(RoundToInt(aRealSeconds / frameTime));
}

std::filesystem::path ContentFolder() {
    return GRISTMOOR_CONTENT;
}

std::filesystem::path SourceFolder() {
    return GRISTMOOR_SOURCE;
}

testing::AssertionResult Near(Vector3 anActual, Vector3 anExpected, float aTolerance) {
    if (Distance(anActual, anExpected) <= aTolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", anActual.x, anActual.y, anActual.z,
                          aTolerance, anExpected.x, anExpected.y, anExpected.z);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gristmoor-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) Raise("cannot make a folder {}", pattern);
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(path, ignored);
}

void ScratchFolder::Write(const std::filesystem::path& aName, std::string_view aText) const {
    WriteFile(path / aName, aText);
}

void WriteBareGarage(const ScratchFolder& aFolder, const std::filesystem::path& aContent) {
    std::string markers;
    const int corners[][2] = {{0, 0}, {0, 40}, {40, 40}, {40, 0}};
    for (int i = 0; i < 4; ++i) {
        // Each marker ends with a comma, which is valid JSON only because Container1 follows last
        // without one. The doubled braces are fmt's escape for single ones.
        markers += fmt::format(R"({{"name": "Waypoint00{}", "position": [{}, 1, {}], "scale": [20, 1, 1]}},)",
                               i + 1, corners[i][0], corners[i][1]);
    }
    for (int i = 1; i <= 8; ++i)
        markers += fmt::format(R"({{"name": "StartPosRace00{}", "position": [{}, 0, -10]}},)", i, 4 * i);
    for (int i = 1; i <= 4; ++i)
        markers += fmt::format(R"({{"name": "TeamSelect{}_Dummy", "position": [-20, 0, {}]}},)", i, 8 * i);
    markers += R"({"name": "Container1", "position": [60, 4, 60]})";
    aFolder.Write(aContent / "Scenes" / "Track0.scene",
                  fmt::format(R"({{"objects": [{{"name": "Track0_Prefab", "children": [{}]}}]}})", markers));
}

// The sink holds `this` and replaces the previous one, which gets no lines meanwhile. Captures
// that overlap must end in reverse order, or an outdated sink is put back.
LogCapture::LogCapture()
    : previous(Log::SetSink([this](Log::Level, std::string_view aLine) { lines.emplace_back(aLine); })) {}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

// Counts lines, not occurrences: a line that holds the part twice counts once.
int LogCapture::Count(std::string_view aPart) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& aLine) { return Contains(aLine, aPart); }));
}

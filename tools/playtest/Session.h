#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"

// One run of the whole game in an offscreen window, or in none, stepped by a clock that the caller drives
// rather than the wall's. Everything the player would keep goes into a scratch folder that is removed
// afterwards, so a run never reads or changes a real profile. It listens to the log: error lines count as
// errors.
class Session {
public:
    struct Options {
        Resolution size{1280, 720};
        std::filesystem::path dataFolder;  // a fresh scratch folder when empty
        bool lowDetail = false;
        // Without drawing there is no window, no rasterising, nothing sent to a graphics device and no sound
        // device either; the game is the same, since nothing that it simulates reads the picture or the
        // mix. A screenshot is still drawn.
        bool draws = true;
    };

    explicit Session(const Options& anOptions);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads the start scene and runs frames until the game has started. False when it did not.
    bool Start();
    // Runs one frame of `aSeconds` and times it.
    void Step(float aSeconds);

    int Errors() const;
    // The error lines logged since the last call, and the warnings among them that say something the game
    // looked for was not there.
    std::vector<std::string> TakeProblems();
    // The resources that the game asked for and did not find, but for the optional default records.
    std::vector<std::string> MissingResources() const;
    const std::vector<float>& FrameMilliseconds() const { return frameMilliseconds; }
    void ForgetFrameTimes() { frameMilliseconds.clear(); }
    // From the process's launch to the end of its first frame, whose picture is the first that a player
    // would see.
    double FirstFrameSeconds() const { return firstFrameSeconds; }

    static constexpr float frameTime = 1.0f / 60.0f;

private:
    std::filesystem::path scratchFolder;
    bool lowDetail = false;
    int errorLines = 0;
    std::vector<std::string> problems;
    std::vector<float> frameMilliseconds;
    double firstFrameSeconds = 0.0;
};

// A new empty folder for a run's records, which the caller removes.
std::filesystem::path MakeScratchFolder();
// The baked content beside the program, or else the one that the build bakes.
std::filesystem::path FindContent();
// Of the whole process so far.
double PeakResidentMiB();
// Of the process now.
double ResidentMiB();
// Since the kernel made this process, to a hundredth of a second.
double SecondsSinceLaunch();

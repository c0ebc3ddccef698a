#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"

// What tests of every folder share. A test fails when it ends with a counted fault; one that provokes a
// fault on purpose collects it with Faults::Take.

constexpr float frameTime = 1.0f / 60.0f;

void RunFrames(int aCount, float aFrameTime = frameTime);
void RunSeconds(float aRealSeconds);

std::filesystem::path ContentFolder();  // the baked content
std::filesystem::path SourceFolder();   // the top of the project

// EXPECT_TRUE(Near(a, b)) prints both on failure.
testing::AssertionResult Near(Vector3 anActual, Vector3 anExpected, float aTolerance = 1e-4f);

// An empty folder that is removed again.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::filesystem::path& aName, std::string_view aText) const;

private:
    std::filesystem::path path;
};

// Writes a garage scene, "Scenes/Track0.scene" below `aContent` in the folder, with only what building the
// garage challenge looks up: a loop of waypoints, the grid, the team's dummies and the car's anchor. Tests
// that pass through the garage stand on it rather than on the garage's art.
void WriteBareGarage(const ScratchFolder& aFolder, const std::filesystem::path& aContent);

// Keeps the log's lines for as long as it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    int Count(std::string_view aPart) const;
    bool Has(std::string_view aPart) const { return Count(aPart) > 0; }

    std::vector<std::string> lines;

private:
    Log::Sink previous;
};

// The message of the error that the call raises; empty when it raises none.
template <class Call>
std::string ErrorOf(Call aCall) {
    try {
        aCall();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

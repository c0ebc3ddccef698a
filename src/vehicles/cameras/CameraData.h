#pragma once

#include <string>
#include <vector>

#include "vehicles/cameras/CameraShakeData.h"
#include "vehicles/cameras/Cameras.h"

class GifRecorder;

// What a camera keeps in every mode. Each set is bound over it, so a key that a set leaves out keeps the
// value from an earlier one.
struct CameraData {
    enum class GifRecorderModes { Manual, Continuous };
    NESTED_ENUM_NAMES(GifRecorderModes, Manual, Continuous)

    bool allowInput = false;  // for mouse look
    int id = 0;
    Cameras::States state = Cameras::States::Follow;
    std::string settings = "Default";  // the name of its set
    bool useUnscaledDeltaTime = false;
    float deltaTime = 0.01f;
    float fixedDeltaTime = 0.01f;
    float lastframe = 0.0f;  // these three in real seconds
    float currentframe = 0.0f;
    float myDelta = 0.0f;
    bool shake = true;
    bool gifRecorderAllowed = false;
    bool gifRecorderActive = false;
    GifRecorderModes gifRecorderMode = GifRecorderModes::Manual;
    int gifWidth = 320;
    int gifFPS = 15;
    int gifDuration = 5;
    int gifQuality = 75;
    FIELDS(CameraData, allowInput, id, state, settings, useUnscaledDeltaTime, deltaTime, fixedDeltaTime,
           lastframe, currentframe, myDelta, shake, gifRecorderAllowed, gifRecorderActive, gifRecorderMode,
           gifWidth, gifFPS, gifDuration, gifQuality)

    std::vector<CameraShakeData> shakes;  // at most one
    Handle<GifRecorder> gifRecorder;
};

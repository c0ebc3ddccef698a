#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Behaviour.h"

// Keeps the last seconds of what the camera on its object shows, and writes them as an animated GIF on a
// thread of its own. The notifications come on the main thread.
class FrameRecorder final : public Behaviour {
public:
    enum class State { Recording, Paused, PreProcessing };
    NESTED_ENUM_NAMES(State, Recording, Paused, PreProcessing)

    struct Settings {
        bool autoAspect = true;  // the height follows the camera's shape
        int width = 320;
        int height = 180;
        int framesPerSecond = 15;
        float bufferSeconds = 3.0f;
        int repeat = 0;    // -1 plays once, 0 for ever
        int quality = 15;  // 1 is the best and 100 the fastest: the palette is made from every nth pixel
        int framesPerColorSample = 6;
    };

    FrameRecorder();
    ~FrameRecorder() override;

    // Empties the buffer and pauses.
    void Setup(const Settings& aSettings);
    // Neither does anything while pre-processing.
    void Record();
    void Pause();
    // Pre-processes until the next frame, and is then paused while the file is written. Does nothing during
    // another save.
    void Save();
    State CurrentState() const { return state; }

    std::filesystem::path saveFolder;  // empty for the application's data folder
    std::function<void()> onPreProcessingDone;
    std::function<void(int anId, float aShare)> onFileSaveProgress;
    // A failure is logged and gives an empty path.
    std::function<void(int anId, const std::string& aPath)> onFileSaved;

private:
    struct Job;

    int Order() const override { return HookOrder::afterCameras; }
    void OnLateFrame() override;
    void CaptureWhenDue();
    void StartJob();
    void ReportJob();

    Settings settings;
    State state = State::Paused;
    std::deque<Image> frames;
    float untilNextFrame = 0.0f;
    int jobCount = 0;
    std::unique_ptr<Job> job;
};

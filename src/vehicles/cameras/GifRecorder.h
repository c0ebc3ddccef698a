#pragma once

#include <memory>
#include <string>

#include "engine/render/FrameRecorder.h"
#include "engine/scene/Behaviour.h"

struct CameraData;

// Records what its camera shows as an animated GIF, with the camera record's GIF settings. In Manual mode
// it saves once, after the record's duration, and then removes itself; in Continuous mode the back-quote
// key saves the last seconds and recording goes on. A one-line overlay tells its state.
class GifRecorder final : public Behaviour {
public:
    // Adds the engine's recorder to the same object and starts recording.
    void Initialize(std::shared_ptr<CameraData> aCameraData);
    // Ignored while a file is being made.
    void TogglePause();
    void Destroy();

    void OnProcessingDone() { m_IsSaving = true; }
    void OnFileSaveProgress(int /*anId*/, float aShare) { m_Progress = aShare * 100.0f; }
    void OnFileSaved(int anId, const std::string& aFilepath);

    // The recorder's quality: 1 is its best.
    static int EncoderQuality(int aGifQuality);
    // The overlay's line.
    std::string StatusText() const;

    Handle<FrameRecorder> m_Recorder;
    float m_Progress = 0.0f;  // percent
    std::string m_LastFile;
    bool m_IsSaving = false;
    float duration = 5.0f;  // of recording left, in real seconds; -1 once the save was asked for
    bool done = false;
    std::shared_ptr<CameraData> cameraData;

private:
    int Order() const override { return HookOrder::afterCameras; }
    void OnFrame() override;
    void OnLateFrame() override;
};

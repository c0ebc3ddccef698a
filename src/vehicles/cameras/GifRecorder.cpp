/*
 * Drives the engine's frame recorder from a camera record's settings and turns its progress into
 * the overlay's text. Initialize sets up and starts the recorder, whose callbacks then keep
 * m_IsSaving, m_Progress and m_LastFile up to date. The frame hook decides when to save; the
 * late-frame hook draws the line and marks the job done once a file name has arrived, which the
 * next frame in Manual mode answers by removing the component.
 */
#include "vehicles/cameras/GifRecorder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "vehicles/cameras/CameraData.h"

namespace {
constexpr int gifHeight = 180;
constexpr int framesPerColorSample = 6;
}  // namespace

// Turns a setting where more is better into a scale where less is better: 70 becomes 30, and 100
// or more stops at 1.
int GifRecorder::EncoderQuality(int aGifQuality) {
    return std::max(1, 100 - aGifQuality);
}

void GifRecorder::Initialize(std::shared_ptr<CameraData> aCameraData) {
    cameraData = std::move(aCameraData);
    m_Recorder = Object().Add<FrameRecorder>();
    FrameRecorder::Settings settings;
    settings.autoAspect = true;
    settings.width = cameraData->gifWidth;
    settings.height = gifHeight;
    settings.framesPerSecond = cameraData->gifFPS;
    settings.bufferSeconds = static_cast<float>(cameraData->gifDuration);
    settings.repeat = -1;
    settings.quality = EncoderQuality(cameraData->gifQuality);
    settings.framesPerColorSample = framesPerColorSample;
    m_Recorder->Setup(settings);
    duration = static_cast<float>(cameraData->gifDuration);
    m_Recorder->Record();

    // The callbacks capture a handle and test it, so a save that ends after this component is gone
    // touches nothing.
    const Handle<GifRecorder> self = this;
    m_Recorder->onPreProcessingDone = [self] {
        if (self) self->OnProcessingDone();
    };
    m_Recorder->onFileSaveProgress = [self](int anId, float aShare) {
        if (self) self->OnFileSaveProgress(anId, aShare);
    };
    m_Recorder->onFileSaved = [self](int anId, const std::string& aPath) {
        if (self) self->OnFileSaved(anId, aPath);
    };
}

void GifRecorder::OnFileSaved(int /*anId*/, const std::string& aFilepath) {
    m_LastFile = aFilepath;
    m_IsSaving = false;
    if (m_Recorder) m_Recorder->Record();
}

void GifRecorder::TogglePause() {
    if (!m_Recorder || m_IsSaving) return;
    switch (m_Recorder->CurrentState()) {
        case FrameRecorder::State::Recording: m_Recorder->Pause(); break;
        case FrameRecorder::State::Paused: m_Recorder->Record(); break;
        case FrameRecorder::State::PreProcessing: break;
    }
}

void GifRecorder::Destroy() {
    if (m_Recorder) m_Recorder->Destroy();
    m_Recorder = nullptr;
    Behaviour::Destroy();
}

void GifRecorder::OnFrame() {
    if (!m_Recorder || !cameraData) return;
    if (cameraData->gifRecorderMode == CameraData::GifRecorderModes::Manual) {
        // A pause also stops the countdown. Once the save was asked for, duration is negative and
        // the check of done below is still reached.
        if (m_Recorder->CurrentState() == FrameRecorder::State::Paused && !m_IsSaving && duration >= 0.0f)
            return;
        if (duration > 0.0f) {
            // The clamp lands on exactly zero, so the equality test below holds in the next frame:
            // 0.01 left and a 0.02 frame give 0, not -0.01.
            duration = std::max(0.0f, duration - Time::UnscaledDelta());
        } else if (duration == 0.0f) {
            m_Recorder->Save();
            m_Progress = 0.0f;
            duration = -1.0f;
        }
        if (done) Destroy();
    } else if (Input::Released(Key::BackQuote)) {
        m_Recorder->Save();
        m_Progress = 0.0f;
    }
}

std::string GifRecorder::StatusText() const {
    if (m_IsSaving) return fmt::format("Creating GIF. Please Wait... {:.2f}%", m_Progress);
    const FrameRecorder::State state = m_Recorder ? m_Recorder->CurrentState() : FrameRecorder::State::Paused;
    // Indexed by the state's value, so the order must follow the enum's.
    static constexpr const char* stateNames[] = {"Recording", "Paused", "PreProcessing"};
    std::string text = fmt::format("Recorder State : {}", stateNames[static_cast<int>(state)]);
    const bool counting = state == FrameRecorder::State::Recording || state == FrameRecorder::State::Paused;
    if (cameraData && cameraData->gifRecorderMode == CameraData::GifRecorderModes::Manual && counting) {
        text += fmt::format(" {:.2f} sec left.", duration);
    }
    return text;
}

void GifRecorder::OnLateFrame() {
    Overlay::Box({10.0f, 10.0f, 256.0f, 20.0f});
    Overlay::Label({15.0f, 10.0f}, StatusText());
    if (!m_LastFile.empty()) done = true;
}

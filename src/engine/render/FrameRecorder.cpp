/*
 * Captures the camera at a steady rate into a bounded queue and hands the queue to a thread that
 * encodes and writes it. Save only marks the state; OnLateFrame then starts the job, and later
 * calls poll it and pass on its progress. Recording can go on while a file is written, since the
 * job owns the frames it was given.
 */
#include "engine/render/FrameRecorder.h"

#include <atomic>
#include <future>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/GifEncoder.h"
#include "engine/render/Graphics.h"

namespace {
std::filesystem::path UnusedFile(const std::filesystem::path& aFolder) {
    const LocalDateTime now = Time::LocalNow();
    for (int number = 1;; ++number) {
        auto file = aFolder / fmt::format("Recording {}-{:02}-{:02} {:02}-{:02}-{:02} {}.gif", now.year,
                                          now.month, now.day, now.hour, now.minute, now.second, number);
        // On an error exists returns false, so the loop ends here and the failure shows up when
        // the file is written.
        if (std::error_code unreadable; !std::filesystem::exists(file, unreadable)) return file;
    }
}
}  // namespace

// Destroying a job waits for its file.
struct FrameRecorder::Job {
    std::filesystem::path file;
    std::atomic<float> progress = 0.0f;
    // Last, so it is destroyed first: its destructor waits for the thread, which still uses the
    // members above.
    std::future<void> written;
};

FrameRecorder::FrameRecorder() = default;
FrameRecorder::~FrameRecorder() = default;

void FrameRecorder::Setup(const Settings& aSettings) {
    settings = aSettings;
    settings.framesPerSecond = std::max(settings.framesPerSecond, 1);
    if (const Camera* camera = Object().Get<Camera>(); camera && settings.autoAspect) {
        settings.height = RoundToInt(static_cast<float>(settings.width) / camera->Aspect());
    }
    frames.clear();
    untilNextFrame = 0.0f;
    state = State::Paused;
}

void FrameRecorder::Record() {
    if (state != State::PreProcessing) state = State::Recording;
}

void FrameRecorder::Pause() {
    if (state != State::PreProcessing) state = State::Paused;
}

void FrameRecorder::Save() {
    if (!job) state = State::PreProcessing;
}

void FrameRecorder::OnLateFrame() {
    if (job) ReportJob();
    if (state == State::PreProcessing) StartJob();
    if (state == State::Recording) CaptureWhenDue();
}

void FrameRecorder::CaptureWhenDue() {
    untilNextFrame -= Time::UnscaledDelta();
    if (untilNextFrame >= 0.0f) return;
    const auto rate = static_cast<float>(settings.framesPerSecond);
    // The overshoot carries over to keep the average rate: at 15 frames a second, -0.01 becomes
    // about 0.057. After a long hitch the floor of 0 drops the missed captures.
    untilNextFrame = std::max(untilNextFrame + 1.0f / rate, 0.0f);
    frames.push_back(Graphics::Render(*Object().Get<Camera>(), settings.width, settings.height));
    while (std::ssize(frames) > std::max(RoundToInt(settings.bufferSeconds * rate), 1)) frames.pop_front();
}

void FrameRecorder::StartJob() {
    std::vector<Image> film(std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
    frames.clear();
    const GifFormat format{settings.framesPerSecond, settings.repeat, settings.quality,
                           settings.framesPerColorSample};

    ++jobCount;
    job = std::make_unique<Job>();
    job->file = UnusedFile(saveFolder.empty() ? Application::DataFolder() : saveFolder);
    job->written = std::async(std::launch::async, [&work = *job, film = std::move(film), format] {
        WriteFile(work.file, EncodeGif(film, format, [&](float aShare) { work.progress = aShare; }));
    });
    state = State::Paused;
    if (onPreProcessingDone) onPreProcessingDone();
}

void FrameRecorder::ReportJob() {
    // Asked before the progress is read, so that the report of a finished job carries the final
    // share.
    const bool done = job->written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (onFileSaveProgress) onFileSaveProgress(jobCount, job->progress);
    if (!done) return;

    std::string path = job->file.string();
    try {
        job->written.get();
    } catch (const std::exception& error) {
        Log::Warning("[FrameRecorder] No GIF was saved: {}", error.what());
        path.clear();
    }
    // Cleared before the callback, so that its handler can call Save and have the next job start
    // in this same OnLateFrame.
    job.reset();
    if (onFileSaved) onFileSaved(jobCount, path);
}

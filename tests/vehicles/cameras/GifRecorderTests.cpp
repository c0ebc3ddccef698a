/*
 * Runs the GIF recorder on a bare camera object and follows its countdown from start to saved
 * file. The fixture points the data folder at a scratch folder, so written files can be counted
 * there. The recorder's duration is the time left, and falls to -1 once the save has been asked
 * for.
 */
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "support/TestSupport.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/GifRecorder.h"

namespace {

class GifRecorderTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Install(ContentFolder());
        Application::SetDataFolder(scratch.Path());
        camera = SceneObject::Create("Camera1");
        camera->Add<Camera>();
        cameraData = std::make_shared<CameraData>();
        cameraData->gifDuration = 2;
        cameraData->gifWidth = 160;
    }

    Handle<GifRecorder> Start() {
        const Handle<GifRecorder> recorder = camera->Add<GifRecorder>();
        recorder->Initialize(cameraData);
        return recorder;
    }

    ScratchFolder scratch;
    Handle<SceneObject> camera;
    std::shared_ptr<CameraData> cameraData;
};

}  // namespace

TEST(GifRecorderQuality, TurnsThePanelsQualityIntoTheEncoders) {
    // The pairs fit 100 less the panel's value, held to at least 1: 75 gives 25, while 100 would
    // give 0 and gives 1.
    const struct { int panel, encoder; } cases[] = {{100, 1}, {10, 90}, {75, 25}, {99, 1}};
    for (const auto& c : cases) EXPECT_EQ(GifRecorder::EncoderQuality(c.panel), c.encoder) << c.panel;
}

TEST_F(GifRecorderTest, SavesOnceAfterItsDurationAndRemovesItself) {
    const Handle<GifRecorder> recorder = Start();
    RunSeconds(1.0f);
    EXPECT_NEAR(recorder->duration, 1.0f, 0.02f);
    EXPECT_EQ(recorder->StatusText(),
              fmt::format("Recorder State : Recording {:.2f} sec left.", recorder->duration));
    RunSeconds(1.1f);
    EXPECT_EQ(recorder->duration, -1.0f);  // the save was asked for, once
    // The handle turns false when the recorder is gone; the cap of 600 frames ends the wait if it
    // never goes.
    for (int i = 0; i < 600 && recorder; ++i) RunFrames(1);
    EXPECT_FALSE(recorder) << "the recorder stays after its file was written";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path())) {
        files += entry.path().extension() == ".gif";
    }
    EXPECT_EQ(files, 1);
}

TEST_F(GifRecorderTest, APausedRecordingNeitherCountsDownNorSaves) {
    const Handle<GifRecorder> recorder = Start();
    RunSeconds(0.5f);
    recorder->TogglePause();
    // Longer than the 1.5 seconds left, so a countdown that ran on would have reached its end.
    RunSeconds(3.0f);
    EXPECT_NEAR(recorder->duration, 1.5f, 0.02f);
    EXPECT_EQ(recorder->StatusText(),
              fmt::format("Recorder State : Paused {:.2f} sec left.", recorder->duration));
    recorder->TogglePause();
    RunSeconds(1.0f);
    EXPECT_NEAR(recorder->duration, 0.5f, 0.02f);
}

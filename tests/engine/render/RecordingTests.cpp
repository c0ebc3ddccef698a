/*
 * Drives the frame recorder, the screenshot writer and the overlay through whole frames, then
 * checks the pixels that come out. A test installs the modules it needs before it builds its
 * scene, because the frames that follow run through them. A saved recording is reported through a
 * callback that writes its path into a local string, which RunUntilSaved polls while it keeps the
 * frames going. Decode then boils the file down to a handful of values that a test can compare.
 * Screenshots and overlay frames are read back as images and probed at chosen points.
 */
#include <gif_lib.h>

#include <thread>

#include "Stage.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderModule.h"
#include "support/TestSupport.h"

// Recordings are decoded again with giflib, as any viewer would open them.

using namespace stage;

namespace {
// The file is written on a thread of its own, so this waits in real time.
void RunUntilSaved(const std::string& aSaved) {
    // The string "none" means no answer yet, since a failed save answers with an empty string.
    // After 1000 rounds of at least 10 ms, some ten seconds, the loop gives up and leaves "none"
    // for the caller to check.
    for (int frame = 0; frame < 1000 && aSaved == "none"; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

struct Decoded {
    int width = 0, height = 0, frames = 0;
    int delay = 0;        // hundredths of a second, of the first frame
    Color32 firstCentre;  // of the first frame
    Color32 lastCentre;
};

// If the file can't be opened, the test is marked as failed and an all-zero result comes back, so
// the caller's own checks still run.
Decoded Decode(const std::string& aPath) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(aPath.c_str(), &error);
    if (!gif) {
        ADD_FAILURE() << "cannot open " << aPath << ": " << GifErrorString(error);
        return {};
    }
    EXPECT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    Decoded decoded{gif->SWidth, gif->SHeight, gif->ImageCount};
    const auto centre = [&](const SavedImage& anImage) {
        // A frame's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* colors =
            anImage.ImageDesc.ColorMap ? anImage.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& area = anImage.ImageDesc;
        // A frame may cover just a part of the canvas, so the canvas centre is moved into the
        // frame's own coordinates. On a 64x36 canvas the centre is (32, 18); in a frame placed at
        // (10, 4) that is pixel (22, 14).
        const int x = gif->SWidth / 2 - area.Left, y = gif->SHeight / 2 - area.Top;
        // A frame that misses the centre has no pixel there, and indexing its raster would read a
        // wrong one or run past the end.
        if (x < 0 || y < 0 || x >= area.Width || y >= area.Height) return Color32{0, 0, 0, 0};
        const GifColorType color = colors->Colors[anImage.RasterBits[y * area.Width + x]];
        return Color32{color.Red, color.Green, color.Blue};
    };
    if (gif->ImageCount > 0) {
        decoded.firstCentre = centre(gif->SavedImages[0]);
        decoded.lastCentre = centre(gif->SavedImages[gif->ImageCount - 1]);
        GraphicsControlBlock control;
        // The delay sits in an optional extension block; a frame without one leaves it at 0.
        if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK) decoded.delay = control.DelayTime;
    }
    // Closing frees the saved images and colour tables, so the colours have to be copied out
    // before this.
    DGifCloseFile(gif, &error);
    return decoded;
}
}  // namespace

TEST(RenderRecording, KeepsTheLastSecondsAndSavesAGifThatDecodes) {
    InstallRender();
    ScratchFolder folder;
    const Handle<Camera> camera = MakeCamera();
    const Handle<MeshRenderer> square = Place(Square(4.0f), Plain(Color::red), {0, 0, 5});
    const Handle<FrameRecorder> recorder = camera->Object().Add<FrameRecorder>();
    recorder->saveFolder = folder.Path();
    // One second at 10 frames per second makes the 10 frames expected below, each shown for 10
    // hundredths of a second.
    recorder->Setup(
        {.autoAspect = false, .width = 64, .height = 36, .framesPerSecond = 10, .bufferSeconds = 1.0f});
    std::string saved = "none";
    recorder->onFileSaved = [&](int, const std::string& aPath) { saved = aPath; };

    recorder->Record();
    RunSeconds(1.0f);
    // The square turns blue for the last part of the recording; the red start falls out of the buffer.
    square->materials = {Plain(Color::blue)};
    // Two seconds are recorded in all but one is kept, so just the blue half should remain.
    RunSeconds(1.0f);
    recorder->Save();
    RunUntilSaved(saved);

    ASSERT_FALSE(saved.empty());
    // An empty path would be a reported failure, "none" a save that never answered.
    ASSERT_NE(saved, "none");
    EXPECT_EQ(std::filesystem::path(saved).parent_path(), folder.Path());
    const Decoded gif = Decode(saved);
    EXPECT_EQ(gif.width, 64);
    EXPECT_EQ(gif.height, 36);
    EXPECT_EQ(gif.frames, 10);
    EXPECT_EQ(gif.delay, 10);
    // A GIF picks its colours from a palette, so the test asks for clearly blue and not for an
    // exact value.
    EXPECT_GT(gif.firstCentre.b, 200);
    EXPECT_LT(gif.firstCentre.r, 50);
    // Had a red frame survived at the start, the two ends would differ.
    EXPECT_EQ(gif.lastCentre, gif.firstCentre);
    EXPECT_EQ(recorder->CurrentState(), FrameRecorder::State::Paused);
}

TEST(RenderRecording, SavingNothingReportsAFailure) {
    InstallRender();
    ScratchFolder folder;
    LogCapture log;
    const Handle<FrameRecorder> recorder = MakeCamera()->Object().Add<FrameRecorder>();
    recorder->saveFolder = folder.Path();
    std::string saved = "none";
    recorder->onFileSaved = [&](int, const std::string& aPath) { saved = aPath; };
    // Record was never called, so there are no frames to write. The callback must still come, with
    // an empty path, or the wait below would run to its limit.
    recorder->Save();
    RunUntilSaved(saved);
    EXPECT_EQ(recorder->CurrentState(), FrameRecorder::State::Paused);
    EXPECT_EQ(saved, "");
    EXPECT_TRUE(log.Has("No GIF was saved"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(RenderRecording, ScreenshotsAreOneToFourTimesTheScreen) {
    InstallRender();
    ScratchFolder folder;
    Screen::SetResolution(160, 90, false);
    MakeCamera();
    Place(Square(2.0f), Plain(Color::red), {1, 0, 5});
    const Image plain = Graphics::CaptureScreen();

    for (const int scale : {1, 2, 3, 4, 9}) {
        SCOPED_TRACE(scale);
        // A scale of 9 is held to 4, so that shot is expected at 640x360.
        const int kept = std::min(scale, 4);
        const auto file = folder.Path() / fmt::format("shot{}.png", scale);
        Graphics::SaveScreenshot(file, scale);
        // The screenshot is only asked for above; a frame has to run before the file is read.
        RunFrames(1);
        const Image shot = Image::FromPng(ReadFile(file));
        ASSERT_EQ(shot.width, 160 * kept);
        ASSERT_EQ(shot.height, 90 * kept);
        // The same picture, only finer: the red square stands where it stood.
        for (const auto& [x, y] : {std::pair{0.6f, 0.5f}, std::pair{0.3f, 0.5f}, std::pair{0.6f, 0.2f}})
            EXPECT_EQ(Sample(shot, x, y), Sample(plain, x, y)) << x << "," << y;
    }
    // The square spans about 0.5 to 0.7 of the width, so this point must be red. Without this
    // check, a square missing from both pictures would pass the comparisons above.
    EXPECT_EQ(Sample(plain, 0.6f, 0.5f), (Color32{255, 0, 0}));
}

TEST(RenderOverlay, DrawsOverThePictureAndAnswersTheMouse) {
    InstallRender();
    InstallInput();
    Screen::SetResolution(320, 180, false);
    MakeCamera();
    Place(Square(20.0f), Plain(Color::white), {0, 0, 5});
    const Rect toggle{20, 20, 100, 20};  // from the top left
    bool value = false;
    // The toggle keeps no value of its own here: what it returns is handed back to it in the next
    // frame.
    const auto frame = [&] {
        RunFrames(1);
        Overlay::Box({0, 0, 160, 60});
        value = Overlay::Toggle(toggle, value, "SHADOWS");
        return Graphics::CaptureScreen();
    };

    const Image picture = frame();
    // Inside the 160x60 box but to the right of the toggle, which ends at x = 120, so no label
    // disturbs the reading.
    const Color32 panel = picture.At(150, 50);
    EXPECT_LT(Brightness(panel), 300);  // the dark panel over the white square
    EXPECT_EQ(Brightness(picture.At(200, 100)), 765);
    // The label's strokes are light on the panel.
    int lit = 0;
    for (int x = 32; x < 120; ++x) lit += Brightness(picture.At(x, 30)) > 600;
    EXPECT_GT(lit, 5);

    // The mouse counts y from the bottom and the overlay from the top, so 180 - 30 lands on
    // overlay row 30, within the toggle's 20 to 40.
    Input::Push(MouseMoveEvent{{30.0f, 180.0f - 30.0f}, {}});
    frame();
    Input::Push(MouseButtonEvent{MouseButton::Left, true});
    frame();
    EXPECT_TRUE(value);
    Input::Push(MouseButtonEvent{MouseButton::Left, false});
    frame();
    // Further frames after the release show that one click flips the value once and not again.
    frame();
    EXPECT_TRUE(value);
}

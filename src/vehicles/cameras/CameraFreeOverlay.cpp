// What the free camera shows over the picture: the picked object and the time scale, and the settings of
// the GIF recorder.
#include <fmt/format.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/GifRecorder.h"

namespace {
struct GifSlider {
    std::string_view label;
    float y;
    float lowest, highest;
    int CameraData::*field;
    int unit;  // the stored value is the slider's whole part times this
};
constexpr GifSlider gifSliders[] = {
    {"Width", 35, 1, 4, &CameraData::gifWidth, 160},
    {"FPS", 55, 10, 60, &CameraData::gifFPS, 1},
    {"Duration", 75, 3, 30, &CameraData::gifDuration, 1},
    {"Quality", 95, 10, 100, &CameraData::gifQuality, 1},
};
constexpr float panelLeft = 10.0f;
constexpr float panelTop = 40.0f;
}  // namespace

// The height follows from the width and the aspect, and a pixel takes four bytes. A GIF 320 wide
// at 16:9 is 180 high, so 230400 bytes a frame; at 10 frames a second for 3 seconds that is
// 6912000 bytes, about 6.592 MB. The height is a double, which keeps the whole product out of
// integer arithmetic.
float CameraScript::EstimatedGifMegabytes(const CameraData& aData, float anAspect) {
    const double height = std::nearbyint(aData.gifWidth / anAspect);
    return static_cast<float>(height * aData.gifWidth * 4.0 * aData.gifFPS * aData.gifDuration / 1048576.0);
}

void CameraScript::DrawFreeOverlay() {
    // The record is an optional, so it has to be tested before anything reads from it.
    if (cameraData->state != Cameras::States::Free || !free || !free->showDetails) return;
    CameraSettingsFree& settings = *free;
    // Counts in unscaled time, because the free mode can stop the scaled clock.
    settings.showDetailsDuration = std::max(0.0f, settings.showDetailsDuration - Time::UnscaledDelta());

    const float left = cameraData->gifRecorderActive ? 276.0f : 10.0f;
    Overlay::Box({left, 10.0f, 350.0f, 20.0f});
    const std::string picked = settings.lookAtObject ? settings.lookAtObject->Name() : "None";
    Overlay::Label({left + 5.0f, 10.0f},
                   fmt::format("Free look object is {}. TimeScale is {}", picked, Time::Scale()));
    DrawGifPanel();
}

void CameraScript::DrawGifPanel() {
    CameraData& data = *cameraData;
    Overlay::Box({panelLeft, panelTop, 512.0f, data.gifRecorderAllowed ? 140.0f : 20.0f});
    Overlay::Label({panelLeft + 5.0f, panelTop}, "Gif Recorder");
    // The box above was sized from the old value, so a click changes its height one frame later.
    data.gifRecorderAllowed =
        Overlay::Toggle({panelLeft + 69.0f, panelTop, 128.0f, 20.0f}, data.gifRecorderAllowed, "Enabled");
    if (!data.gifRecorderAllowed) {
        // Runs on each drawn frame while the recorder is switched off, so stopping has to tolerate
        // being repeated.
        StopGifRecorder();
        return;
    }

    Overlay::Label({panelLeft + 5.0f, panelTop + 15.0f}, "Mode");
    const bool manual =
        Overlay::Toggle({panelLeft + 69.0f, panelTop + 15.0f, 64.0f, 20.0f},
                        data.gifRecorderMode == CameraData::GifRecorderModes::Manual, "Manual");
    data.gifRecorderMode =
        manual ? CameraData::GifRecorderModes::Manual : CameraData::GifRecorderModes::Continuous;
    if (manual) {
        // The manual mode keeps no recorder running from here. The continuous mode starts one just
        // when none exists, so drawing the panel does not restart it.
        StopGifRecorder();
    } else if (!data.gifRecorder) {
        StartGifRecorder();
    }

    for (const GifSlider& slider : gifSliders) {
        const float top = panelTop + slider.y;
        int& value = data.*slider.field;
        Overlay::Label({panelLeft + 5.0f, top}, slider.label);
        // The slider works in units. A width of 320 shows as 2, and moving it to 2.9 is cut back
        // to 2 and stored as 320 again, so widths stay multiples of 160 from 160 to 640.
        const float shown = static_cast<float>(value) / static_cast<float>(slider.unit);
        const float moved = Overlay::Slider({panelLeft + 69.0f, top + 5.0f, 384.0f, 20.0f}, shown,
                                            slider.lowest, slider.highest);
        value = static_cast<int>(moved) * slider.unit;
        Overlay::Label({panelLeft + 458.0f, top}, fmt::format("{}", value));
    }
    // Without a camera component the estimate assumes a 16:9 picture.
    const float aspect = cameraObject ? cameraObject->Aspect() : 16.0f / 9.0f;
    Overlay::Label({panelLeft + 5.0f, panelTop + 115.0f},
                   fmt::format("Estimated VRam Usage {:.3f} MB", EstimatedGifMegabytes(data, aspect)));
}

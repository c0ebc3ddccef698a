/*
 * Turns the player's screen choices into calls on Screen and keeps each choice in its field.
 * Resolutions travel as text such as "1920x1080": Initialize writes them from the device,
 * StepResolution picks one from the list and SetScreenResolution parses it back into numbers.
 * SetVSync ends in SetFrameRate, so a change of sync also replaces the chosen frame rate.
 */
#include "foundation/settings/VideoData.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "foundation/Settings.h"

namespace {

std::string ResolutionText(const Resolution& aResolution) {
    return fmt::format("{}x{}", aResolution.width, aResolution.height);
}

// Accepts only a whole positive number. from_chars stops at the first foreign character, so
// "1080p" leaves last short of end and fails; a number too large for int fails through error.
bool ParseNumber(std::string_view aText, int& aNumber) {
    const char* end = aText.data() + aText.size();
    const auto [last, error] = std::from_chars(aText.data(), end, aNumber);
    return error == std::errc() && last == end && aNumber > 0;
}

}  // namespace

std::string VideoData::CurrentResolution() {
    return ResolutionText(Screen::Size());
}

void VideoData::Initialize() {
    ScreenResolution = CurrentResolution();
    resolutions.clear();
    for (const Resolution& resolution : Screen::Resolutions()) {
        std::string text = ResolutionText(resolution);
        // A size reported twice is listed once. StepResolution searches for the first match, so
        // with a repeated entry a step forward would land on the same text again and go no
        // further.
        if (std::ranges::find(resolutions, text) == resolutions.end()) resolutions.push_back(std::move(text));
    }
}

void VideoData::SetDisplayMode(DisplayModes aDisplayMode) {
    DisplayMode = aDisplayMode;
    Screen::SetFullScreen(aDisplayMode == DisplayModes::Fullscreen);
}

void VideoData::SetFixedResolution(FixedResolutions aFixedResolution) {
    FixedResolution = aFixedResolution;
    static constexpr Resolution sizes[] = {{1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    const auto index = static_cast<size_t>(aFixedResolution);
    // A value beyond the table leaves the screen alone, though the field already holds it.
    if (index >= std::size(sizes)) return;
    Screen::SetResolution(sizes[index].width, sizes[index].height,
                          Settings::video.DisplayMode == DisplayModes::Fullscreen);
}

void VideoData::SetScreenResolution(std::string aResolutionAsString) {
    ScreenResolution = std::move(aResolutionAsString);
    // In the editor only the field changes, even for a text that would not parse.
    if (Application::IsEditor()) return;
    const std::string_view text = ScreenResolution;
    const size_t mark = text.find('x');
    int width = 0;
    int height = 0;
    if (mark == std::string_view::npos || !ParseNumber(text.substr(0, mark), width) ||
        !ParseNumber(text.substr(mark + 1), height)) {
        Log::Warning("[VideoData] SetScreenResolution(). \"{}\" is no width x height; the screen stays.",
                     text);
        return;
    }
    Screen::SetResolution(width, height, Screen::IsFullScreen());
}

void VideoData::SetFrameRate(std::string aFrameRate) {
    FrameRate = std::move(aFrameRate);
    if (FrameRate == "Unlimited") {
        Screen::targetFrameRate = -1;
    } else if (FrameRate == "30FPS") {
        Screen::targetFrameRate = 30;
    } else if (FrameRate == "60FPS") {
        Screen::targetFrameRate = 60;
    }
}

void VideoData::SetVSync(VSyncs aVSync) {
    VSync = aVSync;
    switch (aVSync) {
        case VSyncs::Off: Screen::SetSyncCount(0); return SetFrameRate("Unlimited");
        case VSyncs::On: Screen::SetSyncCount(1); return SetFrameRate("60FPS");
        case VSyncs::Half: Screen::SetSyncCount(2); return SetFrameRate("30FPS");
    }
}

void VideoData::StepResolution(int aStep) {
    if (resolutions.empty()) return;
    // The search goes by text, so it relies on ResolutionText having written both sides. A current
    // size that is not listed leads to the first entry, whichever way the step goes.
    const auto found = std::ranges::find(resolutions, ScreenResolution);
    const int last = static_cast<int>(resolutions.size()) - 1;
    const int index = found == resolutions.end()
                          ? 0
                          : std::clamp(static_cast<int>(found - resolutions.begin()) + aStep, 0, last);
    SetScreenResolution(resolutions[index]);
}

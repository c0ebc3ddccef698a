#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

// The player's screen options. Read the fields; write through the setters, which also reach the screen.
struct VideoData {
    enum class DisplayModes { Fullscreen, Windowed };
    NESTED_ENUM_NAMES(DisplayModes, Fullscreen, Windowed)
    enum class FixedResolutions { HDReady, FullHD, WQHD, UHD };
    NESTED_ENUM_NAMES(FixedResolutions, HDReady, FullHD, WQHD, UHD)
    enum class VSyncs { Off, On, Half };
    NESTED_ENUM_NAMES(VSyncs, Off, On, Half)

    std::vector<std::string> ignoreItems;
    std::vector<std::string> resolutions;  // the device's screen sizes, such as "1920x1080"
    std::vector<std::string> framerates{"30FPS", "60FPS", "Unlimited"};
    DisplayModes DisplayMode = DisplayModes::Fullscreen;
    FixedResolutions FixedResolution = FixedResolutions::FullHD;
    std::string ScreenResolution = "EDITOR";
    std::string FrameRate = "Unlimited";
    VSyncs VSync = VSyncs::On;
    bool HideGUI = false;
    bool ScreenShake = false;
    FIELDS(VideoData, ignoreItems, resolutions, framerates, DisplayMode, FixedResolution, ScreenResolution,
           FrameRate, VSync, HideGUI, ScreenShake)

    static std::string CurrentResolution();

    // Takes ScreenResolution and the list of resolutions from the device.
    void Initialize();

    void SetDisplayMode(DisplayModes aDisplayMode);
    void SetFixedResolution(FixedResolutions aFixedResolution);
    void SetScreenResolution(std::string aResolutionAsString);
    void SetFrameRate(std::string aFrameRate);
    // Also sets the frame rate that goes with it.
    void SetVSync(VSyncs aVSync);

    // One step through `resolutions`, stopping at its ends.
    void SetNextResolution() { StepResolution(1); }
    void SetPreviousResolution() { StepResolution(-1); }

private:
    void StepResolution(int aStep);
};

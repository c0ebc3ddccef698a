#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Image.h"

class Batch2D;
class Camera;

// Of the last picture.
struct DrawStatistics {
    int drawCalls = 0;  // the sun's shadows apart
    int triangles = 0;
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
};

struct GraphicsDevice {
    std::string name = "None";
    std::string vendor = "None";
    std::string version = "None";
    int maxTextureSize = 0;
};

// Draws the scene. While a window is open every frame ends in a picture: the cameras in their order, the
// screen passes, then the overlay. Drawing changes nothing that the simulation reads. Whatever returns a
// picture opens an offscreen context when there is no window.
class Graphics {
public:
    // Called for every picture of the screen, in the order of adding.
    static void AddScreenPass(std::function<void(Batch2D&)> aPass);

    // Off for a tool that only wants a picture now and then.
    static inline bool drawsEveryFrame = true;

    // For the frame: draws if it should, and takes the screenshots that were asked for.
    static void DrawWhenDue();
    // Draws and presents the screen.
    static void DrawFrame();
    // Returns when the device has done all that it was given, for timing.
    static void Finish();

    // The screen as it would be drawn now, at 1 to 4 times its size.
    static Image CaptureScreen(int aScale = 1);
    // The same as a PNG, taken when this frame is drawn. A failure is logged.
    static void SaveScreenshot(const std::filesystem::path& aFile, int aScale = 1);

    // What one camera sees, running or not. It stays transparent where a transparent background shows.
    static Image Render(Camera& aCamera, int aWidth, int aHeight);

    static DrawStatistics Statistics();
    static GraphicsDevice Device();
};

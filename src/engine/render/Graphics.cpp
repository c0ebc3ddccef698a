/*
 * Composes the screen picture from cameras, debug lines, screen passes and overlay, and sends it
 * to the window or to an offscreen target. DrawFrame and CaptureScreen share DrawScreen, so a
 * screenshot is a fresh drawing with the same content. Render goes round it and draws cameras
 * alone. Screenshot requests wait in a list until DrawWhenDue takes them.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ScreenPass.h"

namespace {
constexpr int largestCaptureScale = 4;

struct ScreenshotRequest {
    std::filesystem::path file;
    int scale;
};

std::vector<std::function<void(Batch2D&)>> screenPasses;
std::vector<ScreenshotRequest> screenshots;
DrawStatistics statistics;

std::shared_ptr<RenderTarget> Output(int aWidth, int aHeight) {
    // A context has to exist before the queued objects can be deleted and a target fetched.
    Window::OpenOffscreen();
    GlObject::DeleteQueued();
    return RenderTarget::Get(RenderTarget::Purpose::Output, aWidth, aHeight);
}

std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras = Camera::Running();
    // Stable, so cameras of equal order keep their place in the running list.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

void DrawIntoTexture(Camera* aCamera) {
    const auto output = Output(aCamera->target->Width(), aCamera->target->Height());
    DrawCameras({&aCamera, 1}, output->AsDestination(), true);
    // The copy reads from the bound framebuffer, so the output is bound again after the drawing.
    output->AsDestination().Bind();
    GpuTexture::CopyFromFramebuffer(*aCamera->target);
}

void DrawScreen(const Destination& aDestination, int aScale) {
    std::vector<Camera*> onScreen;
    // Cameras with a target are drawn before the first one on the screen, so that their textures
    // are up to date when it shows them.
    for (Camera* camera : CamerasInOrder())
        camera->target ? DrawIntoTexture(camera) : onScreen.push_back(camera);
    // Counts the screen's cameras and leaves out those drawn into textures. The batch adds its
    // runs below.
    statistics = DrawCameras(onScreen, aDestination, false);

    static Batch2D batch;
    batch.Clear();
    if (const Camera* main = Camera::Main()) DebugLines::Draw(*main, batch);
    for (const auto& pass : screenPasses) {
        pass(batch);
        // Keeps one pass's clip from cutting what the next pass or the overlay draws.
        batch.ClearClip();
    }
    Overlay::Draw(batch);
    DrawBatch(batch, aDestination, aScale);
    statistics.drawCalls += static_cast<int>(batch.Runs().size());
}

std::string DeviceText(GLenum aName) {
    return reinterpret_cast<const char*>(glGetString(aName));
}
}  // namespace

void Graphics::AddScreenPass(std::function<void(Batch2D&)> aPass) {
    screenPasses.push_back(std::move(aPass));
}

void Graphics::DrawWhenDue() {
    // The list is emptied before the loop, so a request made by a screen pass during a capture
    // waits for the next call and does not disturb this one. Each capture runs the screen passes
    // once more.
    for (const auto& [file, scale] : std::exchange(screenshots, {})) {
        try {
            CaptureScreen(scale).SavePng(file);
        } catch (const Error& error) {
            Log::Warning("[Graphics] No screenshot was saved: {}", error.what());
        }
    }
    if (drawsEveryFrame && Window::IsOpen()) DrawFrame();
}

void Graphics::DrawFrame() {
    if (Window::IsOnDisplay()) {
        GlObject::DeleteQueued();
        DrawScreen({0, Screen::Width(), Screen::Height()}, 1);
        // A held picture is finished before the wait, so that it appears at its moment and not a drawing
        // later.
        if (Window::HoldsNextPresent()) glFinish();
        Window::Present();
    } else {
        const auto output = Output(Screen::Width(), Screen::Height());
        DrawScreen(output->AsDestination(), 1);
        // Nothing is presented here, so the flush is what sends the commands on to the device.
        glFlush();
    }
}

void Graphics::Finish() {
    if (Window::IsOpen()) glFinish();
}

Image Graphics::CaptureScreen(int aScale) {
    const int scale = std::clamp(aScale, 1, largestCaptureScale);
    const auto output = Output(Screen::Width() * scale, Screen::Height() * scale);
    DrawScreen(output->AsDestination(), scale);
    return output->Read(false);
}

void Graphics::SaveScreenshot(const std::filesystem::path& aFile, int aScale) {
    screenshots.push_back({aFile, aScale});
}

Image Graphics::Render(Camera& aCamera, int aWidth, int aHeight) {
    std::vector<Camera*> cameras;
    // A running sky camera on the screen may have others beneath it, so those of lower order are
    // drawn first: with orders 0, 1 and 2, a picture of 1 draws 0 and then 1. Cameras of equal
    // order are left out.
    if (aCamera.clear == Camera::Clear::Sky && aCamera.IsRunning() && !aCamera.target) {
        std::ranges::copy_if(CamerasInOrder(), std::back_inserter(cameras), [&](const Camera* aBackdrop) {
            return aBackdrop->order < aCamera.order && !aBackdrop->target;
        });
    }
    cameras.push_back(&aCamera);
    const auto output = Output(aWidth, aHeight);
    statistics = DrawCameras(cameras, output->AsDestination(), true);
    return output->Read(true);
}

DrawStatistics Graphics::Statistics() {
    return statistics;
}

GraphicsDevice Graphics::Device() {
    // Without a context glGetString gives null, which DeviceText could not turn into a string.
    if (!Window::IsOpen()) return {};
    GraphicsDevice device{DeviceText(GL_RENDERER), DeviceText(GL_VENDOR), DeviceText(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    return device;
}

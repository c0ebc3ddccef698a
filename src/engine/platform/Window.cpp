/*
 * Owns the SDL window and its OpenGL ES context, and keeps Screen in step with them. Open and
 * OpenOffscreen share Create; only Open can set onDisplay, and without it Present, ApplySize,
 * ApplySync and DisplayModes leave SDL alone. ApplySize carries Screen's wishes to the desktop,
 * and ReportSize brings back what the desktop granted.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <string_view>
#include <thread>
#include <utility>

#include "engine/base/Error.h"

namespace {
constexpr Resolution smallestWindow{480, 270};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool onDisplay = false;

// A software rasteriser allocates and frees megabytes of bins every frame. Left alone, the C library returns
// them to the kernel each time, and the page faults make a triangle four times as dear.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    // Up to 256 MB of free memory at the top of the heap stays with the process. The next line
    // lets blocks below 32 MB come from the heap too, rather than from mappings that go back to
    // the kernel when freed.
    mallopt(M_TRIM_THRESHOLD, 256 * megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
#endif
}

void Create(const std::string& aTitle) {
    KeepFreedMemory();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Raise("No display ({}). Start from a desktop, or set SDL_VIDEODRIVER=offscreen.", SDL_GetError());
    }
    // These attributes must be set before the window is created, because SDL picks the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(aTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                              Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // The text is copied before Close, whose SDL calls may overwrite the error. Close checks
        // each handle, so it also copes with a window that got no context.
        const std::string reason = SDL_GetError();
        Window::Close();
        Raise("Cannot open an OpenGL ES 3.0 window ({}). Install your graphics driver or Mesa.", reason);
    }
}

bool IsOffscreenDriver() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}
}  // namespace

// An offscreen driver is accepted when the hint or the SDL_VIDEODRIVER variable names one. The
// window then exists, but onDisplay stays false.
void Window::Open(const std::string& aTitle) {
    Create(aTitle);
    onDisplay = !IsOffscreenDriver();
    // Without a display the library falls back on its offscreen driver, and the player would see nothing.
    if (!onDisplay && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        Close();
        Raise("No display. Start from a desktop, or set SDL_VIDEODRIVER=offscreen.");
    }
    SDL_SetWindowMinimumSize(window, smallestWindow.width, smallestWindow.height);
    // Create makes a plain window, so a full-screen wish set earlier takes effect only here.
    ApplySize();
    ApplySync();
}

void Window::OpenOffscreen() {
    if (IsOpen()) return;
    // The override priority beats the environment variable. Both hints must be in place before
    // Create starts the video subsystem, which chooses its driver then.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would pump the quit event
    Create("");
}

void Window::Close() {
    // The context goes before the window it draws to, and the final call balances the
    // SDL_InitSubSystem in Create.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    onDisplay = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() {
    return context != nullptr;
}

bool Window::IsOnDisplay() {
    return onDisplay;
}

void Window::HoldNextPresentUntil(std::chrono::steady_clock::time_point aMoment) {
    heldUntil = aMoment;
}

void Window::Present() {
    // The moment is taken even when nothing is shown, so one hold delays at most one present.
    const auto held = std::exchange(heldUntil, std::nullopt);
    if (!onDisplay) return;
    if (held) std::this_thread::sleep_until(*held);
    SDL_GL_SwapWindow(window);
    ReportSize();
}

void Window::ReportSize() {
    // The drawable size is in pixels, which on a dense display can exceed the window's own size.
    SDL_GL_GetDrawableSize(window, &Screen::size.width, &Screen::size.height);
    Screen::fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::ApplySize() {
    if (!onDisplay) return;
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(display, &desktop);
    if (Screen::fullScreen) {
        const SDL_DisplayMode wanted{0, Screen::Width(), Screen::Height(), desktop.refresh_rate, nullptr};
        SDL_DisplayMode mode{};
        // On a 1920 by 1080 desktop, a wish for 1280 by 720 switches the display if it offers that
        // mode. A wish for 1920 by 1080, or one larger than every mode, keeps the desktop's mode
        // and covers it with a borderless window.
        const bool switchMode = SDL_GetClosestDisplayMode(display, &wanted, &mode) && mode.w != desktop.w;
        if (switchMode) SDL_SetWindowDisplayMode(window, &mode);
        SDL_SetWindowFullscreen(window, switchMode ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Full screen is left first, because SDL_SetWindowSize does not resize a full-screen
        // window. A wish for 2560 by 1440 on a 1920 by 1080 desktop is cut to 1920 by 1080.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, SDL_min(Screen::Width(), desktop.w), SDL_min(Screen::Height(), desktop.h));
    }
    ReportSize();
}

// If the driver refuses an interval of 2, the second attempt asks for 1; 0 stays 0.
void Window::ApplySync() {
    if (!onDisplay) return;
    // Not every driver can skip refreshes; the target frame rate then does the halving.
    if (SDL_GL_SetSwapInterval(Screen::syncCount) != 0) SDL_GL_SetSwapInterval(SDL_min(Screen::syncCount, 1));
}

// Modes that differ only in refresh rate repeat the same size here; Screen::Resolutions removes
// the repeats.
std::vector<Resolution> Window::DisplayModes() {
    std::vector<Resolution> sizes;
    if (!onDisplay) return sizes;
    const int display = SDL_GetWindowDisplayIndex(window);
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0) sizes.push_back({mode.w, mode.h});
    }
    return sizes;
}

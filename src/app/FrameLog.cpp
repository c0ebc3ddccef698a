/*
 * Writes one line of timing, screen and camera figures to a text file at the end of each frame
 * that the chase camera spends on the player's car. StartFrameLog opens the file, writes the
 * column names and attaches WriteLine to the frame's end stage; the attached callback holds the
 * log, so the file stays open as long as the callback does.
 */
#include "app/FrameLog.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <chrono>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

using Clock = std::chrono::steady_clock;

struct FrameLog {
    fmt::ostream file;
    // Initialised after the file, so drawnAtSeconds counts from the opening of the log and not
    // from its first line.
    Clock::time_point opened = Clock::now();
};

void WriteLine(FrameLog& aLog) {
    const Handle<VehicleScript> vehicle = Vehicles::GetMainVehicleScript();
    const Handle<Camera> camera = Camera::Main();
    if (!vehicle || !camera) return;
    // The track's intro and the wreck's views are set pieces; only the chase follows the car.
    const Handle<CameraScript> rig =
        Cameras::activeCamera ? Cameras::activeCamera->Get<CameraScript>() : Handle<CameraScript>();
    if (!rig || rig->cameraData->state != Cameras::States::ChaseFollow) return;
    const SceneObject& car = vehicle->Object();
    const Vector3 screen = camera->WorldToScreen(car.Position());
    // In the car's own space, a camera that holds its place behind the car gives steady numbers
    // whichever way the road turns.
    const Vector3 seat = car.InverseTransformPoint(camera->Object().Position());
    const double drawnAt = std::chrono::duration<double>(Clock::now() - aLog.opened).count();
    const Vector3 at = car.Position();
    aLog.file.print("{} {:.6f} {:.6f} {:.3f} {:.3f} {:.3f} {:.4f} {:.4f} {:.4f} {:.3f} {:.3f} {:.3f}\n",
                    Time::FrameCount(), Time::UnscaledDelta(), drawnAt, screen.x, screen.y, screen.z, seat.x,
                    seat.y, seat.z, at.x, at.y, at.z);
}

}  // namespace

void StartFrameLog(const std::filesystem::path& aFile) {
    // Shared because the stream can be moved but not copied, while a callback that holds a pointer
    // can be copied.
    auto log = std::make_shared<FrameLog>(FrameLog{fmt::output_file(aFile.string())});
    log->file.print(
        "# frame frameSeconds drawnAtSeconds screenX screenY depth cameraInCarX cameraInCarY cameraInCarZ "
        "carX carY carZ\n");
    // After drawing, so that the poses are those on the screen and the time is when the picture was done.
    Frame::Attach(Frame::Stage::End, [log] { WriteLine(*log); });
}

/*
 * Registers the camera scripts in one call and the scripts for fire, moving parts and the horse in
 * another, both with the same registry. A new component needs its class in one of the lists and
 * its header above; some listed types, such as MyCameraFollow1 and TankTracksScript, have no
 * header of their own name here.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "vehicles/HorseScript.h"
#include "vehicles/VehiclesComponents.h"
#include "vehicles/cameras/CameraRotateVehicleScript.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/GifRecorder.h"
#include "vehicles/cameras/MyCameraFollow.h"
#include "vehicles/cameras/SkyboxCameraScript.h"
#include "vehicles/cameras/TestCamera.h"
#include "vehicles/effects/CarOnFireScript.h"
#include "vehicles/parts/CurtainsControllerScript.h"
#include "vehicles/parts/DoorsControllerScript.h"
#include "vehicles/parts/DrillHeadCollisionScript.h"
#include "vehicles/parts/RollingPartsScript.h"

void RegisterCameraAndPartComponents() {
    ComponentRegistry::Add<CameraScript, CameraRotateVehicleScript, GifRecorder, MyCameraFollow,
                           MyCameraFollow1, SkyboxCameraScript, TestCamera>();
    ComponentRegistry::Add<CarOnFireScript, CurtainsControllerScript, DoorsControllerScript, DrillExtraScript,
                           DrillHeadCollisionScript, PanzerTruckTracksScript, TankTracksScript,
                           HorseScript>();
}

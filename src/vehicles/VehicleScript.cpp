/*
 * Sets a vehicle up, swaps its controller, lets a driver in and out, and runs its frame and
 * physics hooks. Initialize ends by entering the vehicle in the lists of Vehicles. EnterVehicle
 * and ExitVehicle are a pair that shares inUseData: the first stores the driver and the camera
 * setting, the second puts both back.
 */
#include "vehicles/VehicleScript.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/Data.h"
#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/Cameras.h"
#include "vehicles/effects/VehicleEffects.h"

VehicleScript::VehicleScript() = default;
VehicleScript::~VehicleScript() = default;

// The order matters. The record comes first, because the model is looked up by data.vehicle and
// the controller class by data.type. The body must be fetched before FreezeVehicle, which does
// nothing without one. Register comes last, as it files the vehicle by its id, side and team
// place.
void VehicleScript::Initialize(VehicleData aVehicleData, Vehicles::Controller aController,
                               const SpawnData& aSpawnData, bool isGarage) {
    SceneObjectExtensions::SetLayerRecursively(Object(), Vehicles::layer);
    data = std::move(aVehicleData);
    vehicle = boundsObject = Utils::FindChildSimple(Object(), data.vehicle);
    _isGarage = isGarage;
    InitializeSpecific();
    AddController(aController);
    rigidBody = Object().Get<RigidBody>();
    FreezeVehicle(true);
    spawnData = aSpawnData;
    Object().SetPose(spawnData.position, spawnData.rotation);
    Vehicles::Register(*this);
}

// The class is found by a composed name: a car with User asks for CarUserController. If that is
// not registered, EmptyVehicleController takes its place and type becomes Empty, so IsDrivenBy
// does not report a driver that was not attached.
void VehicleScript::AddController(Vehicles::Controller aController) {
    if (controller) controller->Destroy();
    const std::string kind = EnumName(aController);
    const std::string prefix = data.type == Vehicles::Types::Car ? "Car" : data.vehicle;
    const ComponentClass* found = aController == Vehicles::Controller::Empty
                                      ? nullptr
                                      : ComponentRegistry::Find(prefix + kind + "Controller");
    const ComponentClass* chosen = found ? found : ComponentRegistry::Find("EmptyVehicleController");
    controller = chosen->AddTo(Object()).As<VehicleInputController>();
    controller->Initialize();
    controller->type = found ? aController : Vehicles::Controller::Empty;
    // At once, so that a controller cannot act, or use up a press, in the frame before the vehicle's own.
    controller->SetEnabled(MayDrive());
}

void VehicleScript::FreezeVehicle(bool aState) {
    if (!rigidBody) return;
    // It may still settle onto the ground and turn, but not slide off its start.
    rigidBody->SetLocks(aState ? AxisLocks{true, false, true} : AxisLocks::none, AxisLocks::none);
}

bool VehicleScript::EnterVehicle(Vehicles::Controller aController, SceneObject& aDriver) {
    inUseData.inUse = true;
    inUseData.driver = aDriver;
    aDriver.SetActive(false);
    // Read before UpdateSettings is called below, since ExitVehicle goes back to this setting.
    inUseData.previousCameraSetting = Cameras::activeCameraData->settings;
    AddController(aController);
    EnterVehicleSpecific();
    Handle<SceneObject> target = Object();
    const Dictionary& set = Data::shared.At("Cameras").d().At(data.cameraSetting).d();
    if (const DicEntry* name = set.Find("targetName"); name && name->s() + "_Prefab" != Object().Name()) {
        target = Utils::FindChild(Object(), name->s());
    }
    Cameras::UpdateSettings(data.cameraSetting, target);
    return true;
}

void VehicleScript::ExitVehicle() {
    inUseData.inUse = false;
    if (const Handle<SceneObject> driver = inUseData.driver) {
        const Handle<Renderer> bounds = boundsObject->GetInChildren<Renderer>();
        // Extents are half sizes, so a y extent of 0.75 gives a height of 1.5, and the driver
        // appears 1.6 above the origin of boundsObject.
        const float lift = bounds ? bounds->WorldBounds().extents.y * 2.0f : 0.0f;
        driver->SetPosition(boundsObject->Position() + Vector3::up * (lift + 0.1f));
        // Yaw alone is taken over, so the driver stands upright even beside an overturned vehicle.
        driver->SetRotation(Quaternion::Euler(0.0f, vehicle->EulerAngles().y, 0.0f));
        driver->SetActive(true);
    }
    inUseData.driver = nullptr;
    AddController(Vehicles::Controller::Empty);
    Cameras::UpdateSettings(inUseData.previousCameraSetting);
    inUseData.previousCameraSetting.clear();
    ExitVehicleSpecific();
}

void VehicleScript::Relocate(RelocateTypes /*aRelocateType*/, std::string_view /*aDummyString*/) {
    Object().SetPose(spawnData.position, spawnData.rotation);
}

void VehicleScript::DestroyVehicle() {
    Object().Destroy();
    Vehicles::DeRegister(*this);
}

void VehicleScript::OnPhysicsStep() {
    FixedUpdateSpecific();
}

bool VehicleScript::MayDrive() const {
    return active && allowInput && !Game::state.paused;
}

void VehicleScript::OnFrame() {
    if (controller) controller->SetEnabled(MayDrive());
    // allowInput is not asked here, so a vehicle still waiting for input to be allowed updates all
    // the same.
    if (!Game::state.paused && active && data.health > 0.0f) UpdateSpecific();
}

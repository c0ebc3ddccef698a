/*
 * Carries a weapon between the stock and the mount points of a vehicle by dragging. A press on a
 * stock button, or picking up a mounted weapon, starts a WeaponDragIconScript, which follows the
 * pointer and lays one marker over each mount point. Markers update willBuild every frame, and on
 * release the icon asks the chosen one to build. From the press to the release the weapon belongs
 * to neither stock nor car, so each ending must either mount it or give it back. The static
 * instance of the icon allows one drag at a time.
 */
#include "interface/garage/WeaponDragDrop.h"

#include <algorithm>
#include <cctype>

#include "combat/effects/Effects.h"
#include "combat/weapons/WeaponScript.h"
#include "engine/base/Enums.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Layers.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "interface/garage/WeaponSlotPicker.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraRotateVehicleScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// Falls back from the weapon page to the whole interface, and to null when there is neither.
Handle<SceneObject> Page() {
    const Handle<SceneObject> page = Interface::GetPanel("WeaponSelect");
    return page ? page
                : (Interface::currentInterface ? Handle<SceneObject>(&Interface::currentInterface->Object())
                                               : nullptr);
}

// The widget from the interface's content, under the page; a plain one when the content lacks it.
Handle<UiImage> MakeImage(const std::string& aName, Vector2 aSize) {
    Handle<SceneObject> object = Loader::LoadSceneObject("2D/" + aName);
    if (object) {
        object->SetParent(Page().Get(), SceneObject::Keep::LocalPose);
    } else {
        object = SceneObject::Create(aName, Page().Get());
        object->Add<RectTransform>()->sizeDelta = aSize;
    }
    Handle<UiImage> image = object->Get<UiImage>();
    if (!image) image = object->Add<UiImage>();
    return image;
}

constexpr LayerMask vehicleLayers = MaskOf(Layers::Vehicles);
constexpr float hiddenTestDrop = 0.1f;  // below the mount point, so that the weapon itself is not in the way

Asset<Sprite> Find(const Asset<SpriteSheet>& aSheet, const std::string& aName) {
    return aSheet ? aSheet->Find(aName) : nullptr;
}

void SetOrbit(bool aState) {
    if (const Handle<CameraRotateVehicleScript> orbit = CameraRotateVehicleScript::instance)
        orbit->SetEnabled(aState);
}

// Reads the mount points a weapon accepts from the shared data. A missing section, weapon or
// location list gives an empty result, and then every marker shows as locked.
std::vector<std::string> Fits(const std::string& aWeapon) {
    std::vector<std::string> fits;
    const DicEntry* section = Data::shared.Find("Weapons");
    const DicEntry* entry = section ? section->d().Find(aWeapon) : nullptr;
    const DicEntry* location = entry ? entry->d().Find("location") : nullptr;
    if (location) {
        for (const auto& place : location->l()) fits.push_back(place.s());
    }
    return fits;
}

}  // namespace

// The amount is a signed change: callers pass -1 for a weapon taken and 1 for one returned.
// Whatever is neither special nor secondary goes to the primary stock.
void AddWeaponStock(Weapons::Types aType, const std::string& aWeapon, int anAmount) {
    auto& progress = User::progress;
    if (aType == Weapons::Types::Special) {
        progress.specialWeapons.SetAmount(aWeapon, anAmount);
    } else if (aType == Weapons::Types::Secondary) {
        progress.secondaryWeapons.SetAmount(aWeapon, anAmount);
    } else {
        progress.primaryWeapons.SetAmount(aWeapon, anAmount);
    }
}

void PlayWeaponBuildEffect(const SceneObject& aDummy) {
    const Vector3 at = aDummy.Position();
    if (const Handle<SceneObject> effect = Effects::Create("Effects/Misc/WeaponBuildEffect_Prefab", at)) {
        // Aims the effect from the mount point along the dummy's downward axis, so it follows a
        // tilted mount. The quarter turn is multiplied on the right and is therefore about the
        // effect's own x axis.
        effect->LookAt(at - aDummy.Up());
        effect->SetRotation(effect->Rotation() * Quaternion::Euler({90, 0, 0}));
    }
}

bool WeaponButtonScript::Takes(PointerEvent::Type aType) const {
    using T = PointerEvent::Type;
    // The press counts here, not a finished click: the drag must be running before the release,
    // because the release is what ends it.
    return aType == T::Enter || aType == T::Exit || aType == T::Down;
}

void WeaponButtonScript::OnEnable() {
    SetScale(3.0f);
    if (!controller) {
        const Handle<SceneObject> page = Page();
        for (const Handle<MyWeaponButton>& picker :
             page ? page->GetAllInChildren<MyWeaponButton>(SceneObject::Search::IncludeInactive)
                  : std::vector<Handle<MyWeaponButton>>{}) {
            // Finds the picker of the same weapon class, to be refreshed when stock changes.
            // Hidden pickers are searched too, and the last match wins.
            if (picker->weaponType == currentType) controller = picker;
        }
    }
}

void WeaponButtonScript::OnDisable() {
    SetScale(3.0f);
}

void WeaponButtonScript::SetScale(float aScale) {
    // Sizes are given in thirds, so 3 is the normal size and 3.3 would be 1.1 times that. Both
    // enabling and disabling reset it, since a button hidden under the pointer may get no exit
    // event.
    Object().SetLocalScale({aScale / 3.0f, aScale / 3.0f, aScale / 3.0f});
}

void WeaponButtonScript::OnPointer(const PointerEvent& anEvent) {
    switch (anEvent.type) {
        case PointerEvent::Type::Enter:
            SetScale(rollOverScale);
            Audio::PlaySFX("Interface/Rollover");
            break;
        case PointerEvent::Type::Exit: SetScale(3.0f); break;
        // Takes() lets three event types through, so what remains here is the press.
        default: OnClick(); break;
    }
}

Handle<WeaponDragIconScript> StartWeaponDrag(VehicleScript& aVehicleScript, const std::string& aWeapon,
                                             Weapons::Types aType) {
    const Handle<UiImage> image = MakeImage("WeaponDragIcon", {128, 64});
    // The icon lies under the pointer for the whole drag. If it took raycasts, the markers beneath
    // would get no enter events and nothing could be dropped on them.
    image->raycastTarget = false;
    image->sprite = Find(Interface::weaponSprites, "Icon" + aWeapon + "Grabbed");
    if (!image->sprite) image->sprite = Find(Interface::weaponSprites, "Icon" + aWeapon);
    const Handle<WeaponDragIconScript> icon = image->Object().Add<WeaponDragIconScript>();
    icon->Initialize(aVehicleScript, aWeapon, aType);
    Audio::PlaySFX("Interface/Grab");
    return icon;
}

Handle<WeaponDropLocationIconScript> CreateDropLocationIcon(VehicleScript& aVehicleScript,
                                                            VehicleWeaponsLocationData& aLocationData,
                                                            bool anIsOn, const std::string& aWeapon,
                                                            Weapons::Types aType) {
    const Handle<UiImage> image = MakeImage("WeaponDropLocationIcon", {56, 56});
    image->raycastTarget = true;
    // Named by its place on the car, so that each marker can be told from the others.
    std::string place = aLocationData.location;
    // A location "roof" names the marker "WeaponDropLocationIconRoof". The cast to unsigned char
    // is needed because toupper is undefined for negative values.
    if (!place.empty()) place[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(place[0])));
    image->Object().SetName("WeaponDropLocationIcon" + place);
    const Handle<WeaponDropLocationIconScript> marker = image->Object().Add<WeaponDropLocationIconScript>();
    marker->weapon = aWeapon;
    marker->Initialize(aVehicleScript, Fits(aWeapon), aType, aLocationData, anIsOn);
    return marker;
}

void WeaponButtonScript::OnClick() {
    const Handle<VehicleScript> vehicle = Vehicles::currentVehicle;
    // Refusing a second drag comes before the stock is touched, so a refused press costs no
    // weapon.
    if (!vehicle || WeaponDragIconScript::instance) return;
    StartWeaponDrag(*vehicle, currentWeapon, currentType);
    RemoveFromStock();
}

void WeaponButtonScript::RemoveFromStock() {
    AddWeaponStock(currentType, currentWeapon, -1);
    if (controller) controller->InitWeapon();
}

void WeaponDragIconScript::Initialize(VehicleScript& aVehicleScript, const std::string& aWeapon,
                                      Weapons::Types aType) {
    instance = this;
    vehicleScript = &aVehicleScript;
    weapon = aWeapon;
    type = aType;
    fits = Fits(aWeapon);
    // Places that do not fit get a marker as well, which shows a cross. The markers keep the
    // addresses of these entries, so the list must not be rebuilt or moved while a drag is
    // running.
    for (VehicleWeaponsLocationData& point : aVehicleScript.data.weapons.weaponLocations) {
        dropLocations.push_back(CreateDropLocationIcon(aVehicleScript, point, true, aWeapon, aType));
    }
    SetOrbit(false);
}

void WeaponDragIconScript::OnFrame() {
    if (Input::PointerReleased()) {
        // Destroys this very object, so nothing may follow in this frame.
        DestroyIcon();
        return;
    }
    const Handle<Canvas> canvas = Interface::currentInterface ? Interface::currentInterface->canvas : nullptr;
    if (const Handle<RectTransform> rect = Object().Get<RectTransform>(); rect && canvas) {
        rect->SetCanvasPosition(canvas->ScreenToCanvas(Input::PointerPosition()));
    }
}

void WeaponDragIconScript::DestroyIcon() {
    Handle<WeaponDropLocationIconScript> chosen;
    // Must run while the markers still exist, since the chosen one does the building. Should
    // several be ready, the last in the list wins.
    for (const Handle<WeaponDropLocationIconScript>& marker : dropLocations) {
        if (marker && marker->willBuild) chosen = marker;
    }
    // The weapon goes back to stock unless a marker mounts it; a mount that fails returns it too.
    if (!chosen || !chosen->Build(weapon, type)) AddToStock();
    for (const Handle<WeaponDropLocationIconScript>& marker : dropLocations) {
        if (marker) marker->Object().Destroy();
    }
    dropLocations.clear();
    SetOrbit(true);
    // Frees the way for the next drag, but leaves the handle alone if it already names another
    // icon.
    if (instance.Get() == this) instance = nullptr;
    Object().Destroy();
    Audio::PlaySFX("Interface/Drop");
}

void WeaponDragIconScript::AddToStock() {
    AddWeaponStock(type, weapon, 1);
}

void WeaponDropLocationIconScript::Initialize(VehicleScript& aVehicleScript,
                                              const std::vector<std::string>& someFits, Weapons::Types aType,
                                              VehicleWeaponsLocationData& aLocationData, bool anIsOn) {
    vehicleScript = &aVehicleScript;
    locationData = &aLocationData;
    image = Object().Get<UiImage>();
    isOn = anIsOn;
    type = aType;
    locked = std::find(someFits.begin(), someFits.end(), aLocationData.location) == someFits.end();
    // A fitting secondary weapon gives "SecondaryOn", which becomes the sprite
    // "ResourceMarkerSecondaryOn", with "Hidden" added when the car covers the place. A locked
    // marker uses "Cross" whatever the weapon.
    referenceName = locked ? std::string("Cross") : std::string(EnumName(aType)) + (isOn ? "On" : "Off");
    UpdateSpriteNames();
    // Set only once the location is known; until then OnEnable() does nothing. The call after it
    // places the marker in the same frame.
    initialized = true;
    OnFrame();
}

// Shown again after a pause in hiding, the marker goes straight to its place rather than a frame late.
void WeaponDropLocationIconScript::OnEnable() {
    if (initialized) OnFrame();
}

bool WeaponDropLocationIconScript::CheckForHidden() const {
    const Handle<SceneObject> camera = Cameras::activeCamera;
    if (!locationData || !locationData->dummy || !camera) return false;
    const SceneObject& dummy = *locationData->dummy;
    const Vector3 origin = dummy.Position() - dummy.Up() * hiddenTestDrop;
    const Vector3 toCamera = camera->Position() - origin;
    // The ray ends at the camera, so a vehicle behind the viewer does not count, and the mask
    // ignores everything but vehicles. Without a mount point or camera the place counts as
    // visible.
    return static_cast<bool>(Physics::RayCast(Ray(origin, toCamera), toCamera.Length(), vehicleLayers));
}

void WeaponDropLocationIconScript::UpdateSpriteNames() {
    hidden = CheckForHidden();
    normalSprite = "ResourceMarker" + referenceName + (hidden ? "Hidden" : "");
    if (image)
        image->sprite =
            Find(Interface::menuSprites, isOver && isOn && !locked ? rolloverSprite : normalSprite);
}

bool WeaponDropLocationIconScript::Takes(PointerEvent::Type aType) const {
    return aType == PointerEvent::Type::Enter || aType == PointerEvent::Type::Exit;
}

void WeaponDropLocationIconScript::OnPointer(const PointerEvent& anEvent) {
    isOver = anEvent.type == PointerEvent::Type::Enter;
    if (isOver && isOn && !locked) Audio::PlaySFX("Interface/Rollover");
    UpdateSpriteNames();
}

void WeaponDropLocationIconScript::OnFrame() {
    const Handle<Camera> camera = Camera::Main();
    const Handle<Canvas> canvas = Interface::currentInterface ? Interface::currentInterface->canvas : nullptr;
    const Handle<RectTransform> rect = Object().Get<RectTransform>();
    if (camera && canvas && rect && locationData && locationData->dummy) {
        const Vector3 pixel = camera->WorldToScreen(locationData->dummy->Position());
        rect->SetCanvasPosition(canvas->ScreenToCanvas({pixel.x, pixel.y}));
    }
    // Under the pointer the sprite stays as OnPointer() set it; otherwise it is renewed each
    // frame, because the orbiting view changes which places are covered.
    if (!isOver) UpdateSpriteNames();
    if (isOn) {
        // DestroyIcon() reads this flag on release, so a locked marker can never be chosen.
        willBuild = !locked && isOver;
    } else if (Input::PointerPressed()) {
        PickUp();
    }
}

// The weapon leaves the car for the hand, not for the stock: a release decides where it goes.
void WeaponDropLocationIconScript::PickUp() {
    if (!vehicleScript || !locationData || !locationData->weaponScript || WeaponDragIconScript::instance)
        return;
    // Key and class are copied first, because the weapon they are read from is destroyed two lines
    // further on and the new drag needs both.
    const std::string key = locationData->weaponScript->data.key;
    const Weapons::Types weaponType = locationData->weaponScript->data.type;
    Weapons::Destroy(*vehicleScript, *locationData->weaponScript);
    // The stored lists must be refreshed from the mounted weapons before saving, or the profile
    // would keep the removed one.
    vehicleScript->data.weapons.StoreWeaponsToLists();
    User::SaveVehicle(*vehicleScript);
    StartWeaponDrag(*vehicleScript, key, weaponType);
    Object().Destroy();
}

bool WeaponDropLocationIconScript::Build(const std::string& aWeapon, Weapons::Types /*aType*/) {
    // False tells DestroyIcon() to return the dragged weapon to stock, so this method must not do
    // so itself.
    if (!vehicleScript || !locationData) return false;
    if (locationData->weaponScript) {
        // Back into the stock of its own class, which may differ from the dragged one.
        AddWeaponStock(locationData->weaponScript->data.type, locationData->weaponScript->data.key, 1);
        Weapons::Destroy(*vehicleScript, *locationData->weaponScript);
    }
    const bool built = static_cast<bool>(Weapons::Build(*vehicleScript, aWeapon, locationData->dummy.Get()));
    // Done even when building failed, since the weapon mounted before has already gone back to
    // stock; skipping it would leave that weapon both in stock and on the saved car.
    vehicleScript->data.weapons.StoreWeaponsToLists();
    User::SaveVehicle(*vehicleScript);
    if (!built) return false;
    if (locationData->dummy) PlayWeaponBuildEffect(*locationData->dummy);
    Audio::PlaySFX("Interface/Equip");
    Audio::PlaySFX("Interface/EquipDrill");
    return true;
}

// The locked-vehicle panel and the grid cells of vehicle select.
#include <algorithm>

#include "engine/base/Enums.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/garage/VehicleSelectPanelScript.h"
#include "services/AdManager.h"

void VehicleLockedPanelScript::InitializeSpecific() {
    const SceneObject& page = Object();
    auto text = [&](const char* aName) {
        const Handle<SceneObject> object = page.FindDescendant(aName);
        return object ? object->Get<UiText>() : nullptr;
    };
    // A name absent from the page leaves its handle null, so code that uses these widgets tests
    // them first.
    headerText = text("VehicleLockedHeaderText");
    subText = text("VehicleLockedSubText");
    textCost = text("VehicleLockedCostText");
    unlockBt = page.FindDescendant("VehicleLockedUnlockBtn");
    unlockBtAds = page.FindDescendant("VehicleLockedAdsBtn");
    if (!vehicleSelect) vehicleSelect = Interface::GetPanelScript<VehicleSelectPanelScript>();
}

// The cost is the one VehicleLocked() of the select page stored here before the button could be
// pressed. The money is taken before OnUnlock(), because that call saves the profile and so stores
// the lower balance together with the new vehicle.
void VehicleLockedPanelScript::OnUnlockClick() {
    if (!User::CanAfford(cost)) {
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    User::UpdateMoney(-cost);
    if (vehicleSelect) vehicleSelect->OnUnlock();
    Audio::PlaySFX("Interface/Buy");
}

void VehicleLockedPanelScript::OnUnlockAdsClick() {
    if (!AdManager::instance) return;
    // The callback gets its own copy of the handle instead of this panel, and tests it when the
    // reward arrives, since the page may have gone by then. No money changes hands on this path.
    const Handle<VehicleSelectPanelScript> page = vehicleSelect;
    AdManager::instance->ShowRewardVideo([page] {
        if (page) page->OnUnlock();
        Audio::PlaySFX("Interface/Buy");
    });
}

void ButtonCar::Init(const std::string& anId, VehicleSelectPanelScript& aController) {
    carID = anId;
    _controller = &aController;
    imgBg = Object().Get<UiImage>();
    const Handle<SceneObject> iconObject = Object().FindDescendant("Icon");
    icon = iconObject ? iconObject->Get<UiImage>() : nullptr;
    lockView = Object().FindDescendant("Lock");
    if (icon) {
        icon->sprite = Interface::vehicleSprites ? Interface::vehicleSprites->Find(anId) : nullptr;
        // Without its portrait the cell stays plain rather than showing a filled box.
        icon->Object().SetActive(static_cast<bool>(icon->sprite));
    }
    const auto& unlocked = User::progress.unlockedVehicles;
    // Locked means absent from the profile's list. The answer is taken once here and kept for the
    // cell's later colour changes.
    isLock = std::find(unlocked.begin(), unlocked.end(), anId) == unlocked.end();
    isSelect = false;
    if (imgBg) imgBg->color = isLock ? lockedColor : normalColor;
    if (anId == EnumName(aController.currentVehicle)) {
        if (imgBg) imgBg->color = selectedColor;
        isSelect = true;
        selectedCar = this;
    }
    if (icon) icon->color = isLock ? Color{0.08f, 0.09f, 0.11f, 1} : Color::white;
    if (lockView) lockView->SetActive(isLock);
}

void ButtonCar::OnUnlockCarClick() {
    if (isSelect || !_controller) return;
    _controller->ShowVehicle(carID);
    isSelect = true;
    // The old cell must be unmarked before selectedCar is overwritten, since that handle is the
    // only record of which cell it was.
    if (selectedCar && selectedCar.Get() != this) selectedCar->DeSelect();
    selectedCar = this;
    if (imgBg) imgBg->color = isLock ? lockedColor : selectedColor;
}

// Leaves selectedCar alone; the cell that calls this puts itself there next.
void ButtonCar::DeSelect() {
    isSelect = false;
    if (imgBg) imgBg->color = isLock ? lockedColor : normalColor;
}

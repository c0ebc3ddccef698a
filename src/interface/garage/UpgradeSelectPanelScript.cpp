/*
 * Sells upgrade levels and skins for the current vehicle and shows the result on the page.
 * Initialisation takes the car from Vehicles, finds the widgets by names built from one table,
 * loads the skin textures and readies the paint effect. A purchase checks the money, changes the
 * car, takes the price and saves the vehicle, in that order for levels; going back saves the
 * profile. Hovering over a skin button only swaps the texture, so the worn skin can be put back
 * from the vehicle's data.
 */
#include "interface/garage/UpgradeSelectPanelScript.h"

#include <algorithm>

#include "combat/effects/Effects.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "interface/Interface.h"
#include "interface/InterfaceHelper.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using Lines = UpgradeSelectPanelScript::Lines;

struct LineInfo {
    const char* entry;    // of the shared "Upgrades" section
    const char* nameTag;  // in the widget names
    std::vector<int> VehicleUpgrades::*levels;
    void (VehicleScript::*apply)();  // none for the ammunition, which takes effect at the next build
};

// Rows are picked by casting Lines to an index, so their order must match that enum. The two names
// differ for ammunition: costs come from "Primary", widgets from names such as
// UpgradeSelectPrimCostText.
constexpr LineInfo lineInfo[] = {
    {"Engine", "Engine", &VehicleUpgrades::engine, &VehicleScript::SetupEngine},
    {"Armor", "Armor", &VehicleUpgrades::armor, &VehicleScript::SetupArmor},
    {"Handling", "Handling", &VehicleUpgrades::handling, &VehicleScript::SetupHandling},
    {"Primary", "Prim", &VehicleUpgrades::primary, nullptr},
    {"Secondary", "Sec", &VehicleUpgrades::secondary, nullptr},
};

const LineInfo& Info(Lines aLine) {
    return lineInfo[static_cast<int>(aLine)];
}

// Index 0 holds the current level and index 1 the maximum; a list too short for either reads as 0.
int At(const std::vector<int>& aLevels, std::size_t anIndex) {
    return anIndex < aLevels.size() ? aLevels[anIndex] : 0;
}

int Cost(const char* anEntry, int anIndex) {
    const auto& costs = Data::shared.At("Upgrades").d().At(anEntry).d().At("cost").l();
    if (anIndex < 0 || anIndex >= static_cast<int>(costs.size())) return 0;
    return costs[static_cast<std::size_t>(anIndex)].i();
}

template <class T>
Handle<T> Widget(const SceneObject& aPage, const std::string& aName) {
    const Handle<SceneObject> object = aPage.FindDescendant(aName);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

// The cost list is indexed by the level being bought: from level 2 the price is entry 3. Past
// lastPricedLevel the last entry is charged again.
int UpgradeSelectPanelScript::NextLevelCost(Lines aLine, int aLevel) {
    return Cost(Info(aLine).entry, std::min(aLevel + 1, lastPricedLevel));
}

void UpgradeSelectPanelScript::InitializeSpecific() {
    vehicleScript = Vehicles::currentVehicle;
    amountOfSkins = vehicleScript ? std::max(1, vehicleScript->data.general.skins) : 1;
    for (int line = 0; line < 5; ++line) {
        const std::string stem = std::string("UpgradeSelect") + lineInfo[line].nameTag;
        sliders[line] = Widget<Slider>(Object(), stem + "Slider");
        costTexts[line] = Widget<UiText>(Object(), stem + "CostText");
        buyButtons[line] = Widget<Button>(Object(), stem + "BuyBtn");
    }
    for (std::size_t skin = 0; skin < btSkins.size(); ++skin) {
        btSkins[skin] = Widget<Button>(Object(), "UpgradeSelectSkin" + std::to_string(skin + 1) + "Btn");
        if (btSkins[skin]) btSkins[skin]->Object().SetActive(false);
    }
    // One entry is pushed for each skin from 1 to amountOfSkins, so skin n sits at n - 1. BuySkin
    // checks against amountOfSkins and relies on this match.
    textures.clear();
    if (vehicleScript) {
        for (int skin = 1; skin <= amountOfSkins; ++skin) {
            textures.push_back(Loader::LoadTexture("Cars/Diffuse/" + vehicleScript->data.key + "Skin" +
                                                   std::to_string(skin) + "_Texture"));
        }
    }
    vehiclesColorData = Utils::LoadJSON<VehiclesColorData>("VehiclesColorData");
    SetupParticleMesh();
    UpdateAllUpgradeSlots();
}

// The effect is loaded once and kept, then laid over the car on each call by copying the body's
// transform and mesh. If the prefab fails to load, the handle stays null and PlayParticleMesh does
// nothing.
void UpgradeSelectPanelScript::SetupParticleMesh() {
    if (!particlePaintEffect) {
        particlePaintEffect = Loader::LoadSceneObject("Effects/Misc/CarPaintEffect_Prefab");
        if (!particlePaintEffect) return;
        if (Effects::parentObject) particlePaintEffect->SetParent(Effects::parentObject);
    }
    if (!vehicleScript || !vehicleScript->vehicle) return;
    const Handle<SceneObject> body = vehicleScript->vehicle;
    particlePaintEffect->SetPosition(body->Position());
    particlePaintEffect->SetRotation(body->Rotation());
    particlePaintEffect->SetLocalScale(body->LocalScale());
    const Handle<MeshRenderer> renderer = body->Get<MeshRenderer>();
    SceneObjectExtensions::SetMeshInChildren(particlePaintEffect, renderer ? renderer->mesh : Asset<Mesh>{});
}

void UpgradeSelectPanelScript::PlayParticleMesh(int aSkinNumber) {
    if (!particlePaintEffect || !vehicleScript) return;
    const Color color = vehiclesColorData.GetColor(vehicleScript->data.key, aSkinNumber - 1);
    for (const Handle<ParticleSystem>& system : particlePaintEffect->GetAllInChildren<ParticleSystem>()) {
        system->startColor = color;
    }
    SceneObjectExtensions::PlayInChildren(particlePaintEffect);
}

// The reference points into the vehicle itself, so Buy changes the real levels through it. Callers
// must check vehicleScript first.
std::vector<int>& UpgradeSelectPanelScript::LineLevels(Lines aLine) const {
    return vehicleScript->upgrades.*Info(aLine).levels;
}

void UpgradeSelectPanelScript::UpdateAllUpgradeSlots() {
    for (int line = 0; line < 5; ++line) UpdateLine(static_cast<Lines>(line));
}

void UpgradeSelectPanelScript::UpdateLine(Lines aLine) {
    if (!vehicleScript) return;
    const std::vector<int>& levels = LineLevels(aLine);
    const int level = At(levels, 0), max = At(levels, 1);
    const auto index = static_cast<std::size_t>(aLine);
    // The slider runs on tenths: level 3 gives 0.3.
    if (sliders[index]) sliders[index]->SetValue(static_cast<float>(level) / 10.0f);
    if (costTexts[index]) {
        costTexts[index]->text =
            level == max ? "MAX" : InterfaceHelper::FormatMoney1(NextLevelCost(aLine, level));
    }
    if (buyButtons[index]) buyButtons[index]->interactable = level != max;
}

void UpgradeSelectPanelScript::Buy(Lines aLine) {
    if (!vehicleScript) return;
    std::vector<int>& levels = LineLevels(aLine);
    if (levels.size() < 2) levels.resize(2, 0);  // a damaged profile's empty list starts from level 0
    // Read before the increment, since the price depends on the level being left.
    const int price = NextLevelCost(aLine, levels[0]);
    if (!User::CanAfford(price)) {
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    ++levels[0];
    // Runs after the increment, so a setup that reads the level sees the new one.
    if (const auto apply = Info(aLine).apply) (vehicleScript.Get()->*apply)();
    User::UpdateMoney(-price);
    User::SaveVehicle(*vehicleScript);
    UpdateLine(aLine);
    Audio::PlaySFX("Interface/Buy");
}

// Skins count from 1 and lists from 0: skin 3 costs entry 2 and wears textures[2]. A number
// outside the car's skins is ignored without a sound.
void UpgradeSelectPanelScript::BuySkin(int anIndex) {
    if (!vehicleScript || anIndex < 1 || anIndex > amountOfSkins) return;
    const int price = Cost("Skin", anIndex - 1);
    if (!User::CanAfford(price)) {
        Audio::PlaySFX("Interface/CannotSelect");
        return;
    }
    User::UpdateMoney(-price);
    vehicleScript->UpdateSkin(textures[static_cast<std::size_t>(anIndex - 1)]);
    // Must precede the save, and is also what the rollover returns to when the pointer leaves.
    vehicleScript->data.skin = anIndex;
    User::SaveVehicle(*vehicleScript);
    PlayParticleMesh(anIndex);
    Audio::PlaySFX("Interface/ChangeSkin");
    Audio::PlaySFX("Interface/Buy");
}

// Leaves data.skin untouched, so nothing is bought or saved. Skin 0, from a button without a digit
// in its name, is ignored.
void UpgradeSelectPanelScript::PreviewSkin(int aSkin) {
    if (!vehicleScript || aSkin < 1 || aSkin > static_cast<int>(textures.size())) return;
    vehicleScript->UpdateSkin(textures[static_cast<std::size_t>(aSkin - 1)]);
}

void UpgradeSelectPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[UpgradeSelectPanelScript] OnButton(). Button was {}", aButtonName);
    for (int line = 0; line < 5; ++line) {
        if (aButtonName == std::string("UpgradeSelect") + lineInfo[line].nameTag + "BuyBtn") {
            Buy(static_cast<Lines>(line));
        }
    }
    if (aButtonName == "UpgradeSelectBackBtnText") OnBackClick();
}

void UpgradeSelectPanelScript::OnBackClick() {
    User::Save();
    Interface::Fade("DefaultIn", [] { Interface::ShowVehicleSelect(); });
    Audio::PlaySFX("Interface/Back");
}

// The skin number is read from one digit of the object's name, so '3' gives 3, and is kept for
// later events. Entering previews that skin; other pointer events put the worn one back.
void UpgradeSkinRolloverScript::OnPointer(const PointerEvent& anEvent) {
    const std::string& name = Object().Name();
    if (skin == 0 && name.size() > skinDigit && std::isdigit(static_cast<unsigned char>(name[skinDigit]))) {
        skin = name[skinDigit] - '0';
    }
    const Handle<UpgradeSelectPanelScript> page = Interface::GetPanelScript<UpgradeSelectPanelScript>();
    if (!page || !page->vehicleScript) return;
    page->PreviewSkin(anEvent.type == PointerEvent::Type::Enter ? skin : page->vehicleScript->data.skin);
}

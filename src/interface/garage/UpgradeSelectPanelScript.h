#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/ui/events/PointerEvent.h"
#include "interface/PanelScript.h"
#include "vehicles/records/VehiclesColorData.h"

class Button;
class Slider;
class Texture;
class UiText;
class VehicleScript;
struct VehicleUpgrades;

// The upgrade page: five lines (engine, armour, handling, primary and secondary ammunition) of ten levels
// each, and the skins. A purchase is written into the profile's copy of the vehicle variant at once; the
// profile reaches the store when the page is left. Only the buy button's state stops a line at its maximum:
// the purchase itself does not compare. The buy buttons are dispatched by name, so the scene must not bind
// them as well, or one click would buy twice.
class UpgradeSelectPanelScript final : public PanelScript {
public:
    static constexpr int lastPricedLevel = 9;  // every level from here on costs the tenth price

    enum class Lines { Engine, Armor, Handling, Primary, Secondary };

    void OnButton(const std::string& aButtonName) override;
    void OnBackClick();

    void UpdateAllUpgradeSlots();
    void Buy(Lines aLine);
    // A skin number from 1 to the vehicle's skin count; any other is refused.
    void BuySkin(int anIndex);
    void PreviewSkin(int aSkin);
    // A burst of paint in the colour of skin aSkinNumber, from the shape of the vehicle's body.
    void PlayParticleMesh(int aSkinNumber);

    // The price of the line's next level: its entry's cost[min(level + 1, 9)].
    static int NextLevelCost(Lines aLine, int aLevel);

    // Found by name at each opening: "UpgradeSelect" + Engine, Armor, Handling, Prim or Sec + "Slider",
    // "CostText" and "BuyBtn"; the skins are "UpgradeSelectSkin" + 1 to 4 + "Btn".
    std::array<Handle<Slider>, 5> sliders;     // in the order of Lines
    std::array<Handle<UiText>, 5> costTexts;   // "MAX" at the top
    std::array<Handle<Button>, 5> buyButtons;  // interactable below the top
    std::array<Handle<Button>, 4> btSkins;
    int amountOfSkins = 1;
    std::vector<Asset<Texture>> textures;  // skin s at s - 1
    Handle<VehicleScript> vehicleScript;
    VehiclesColorData vehiclesColorData;  // read at each opening
    // Made once and kept for the run; each opening fits it to the vehicle shown.
    static inline Handle<SceneObject> particlePaintEffect;

private:
    void InitializeSpecific() override;
    void SetupParticleMesh();
    void UpdateLine(Lines aLine);
    std::vector<int>& LineLevels(Lines aLine) const;
};

// On a skin button: shows that skin while the pointer is over it and the vehicle's own when it leaves. The
// skin number is the digit at index 17 of the button's name, as in "UpgradeSelectSkin2Btn".
class UpgradeSkinRolloverScript final : public Component, public PointerHandler {
public:
    static constexpr std::size_t skinDigit = 17;

    bool Takes(PointerEvent::Type aType) const override {
        return aType == PointerEvent::Type::Enter || aType == PointerEvent::Type::Exit;
    }
    void OnPointer(const PointerEvent& anEvent) override;

    int skin = 0;  // none for a name without a digit there
};

#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Behaviour.h"

struct Material;
class VehicleScript;

// Spins a vehicle's cogs or drills and scrolls its track texture with its speed, backwards in reverse. The
// track material is shared, so every track that uses it rolls.
class RollingPartsScript : public Behaviour {
public:
    void Initialize(VehicleScript& aVehicleScript);

    float speed = 45.0f;

protected:
    struct Design {
        std::string_view trackPart;  // whose renderer's material scrolls
        Vector2 scrollPerFrame;      // texture units per frame at 60 a second, at full speed
        std::string_view partPrefix;
        int partCount;
        bool twoSides;     // the drill's parts come as L01, L02, R01, R02
        Vector3 axis;      // of the parts' turn, in their own frame
        float turnFactor;  // degrees a second of turn per unit of speed at full speed
    };

    virtual const Design& Plan() const = 0;
    virtual void InitializeSpecific() {}

    Handle<VehicleScript> vehicleScript;

private:
    int Order() const override { return HookOrder::vehicles; }
    // Added by name to a car, it finds that car itself unless it was given one.
    void OnCreate() final;
    void OnFrame() final;

    Asset<Material> trackMaterial;
    std::vector<Handle<SceneObject>> parts;
};

// The drill's small drills and tracks; it also arms the drill head.
class DrillExtraScript final : public RollingPartsScript {
private:
    const Design& Plan() const override;
    void InitializeSpecific() override;
};

class PanzerTruckTracksScript final : public RollingPartsScript {
private:
    const Design& Plan() const override;
};

class TankTracksScript final : public RollingPartsScript {
private:
    const Design& Plan() const override;
};
